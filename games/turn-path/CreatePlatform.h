// The path generator. It lays one segment at a time, a tile every `speedCreating`
// seconds, along one diagonal of the ground plane, the diagonals alternating from segment
// to segment; a segment ends at its planned length or beyond the side limit, with a wall
// on its last tile, or with the door when no bounce is left. When the ball bounces off a
// wall after a turn, CreateWall closes the segment just finished behind a branch tile,
// starts the next segment from that tile and sinks the segment run before it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"

namespace turn_path {

class CreatePlatform : public engine::Component {
public:
    // A segment ends at the tile whose x lies beyond this, either way.
    static constexpr float kSideLimit = 4;
    // Planned lengths of the first segment and of the others (inclusive).
    static constexpr int kFirstMin = 7, kFirstMax = 10;
    static constexpr int kNextMin = 4, kNextMax = 11;
    // Seconds between the removal of two tiles of an old segment.
    static constexpr float kRemoveStep = 0.1f;

    static inline engine::Ref<CreatePlatform> instance;

    // ---- scene data ----
    std::shared_ptr<engine::Template> platformLeft, platformRight;
    std::shared_ptr<engine::Template> platformLeftDoor, platformRightDoor;
    float rateCreatePoint = 20;  // percent of segments with a point tile
    float speedCreating = 0.07f;

    // ---- path state ----
    int createPointAt = 0;         // the point tile's number in the segment (from 1); 0 = none
    engine::Vec3 currentPos{0};    // the last tile made
    int randomPathLength = 0;      // planned length; once finished, the actual one
    int randomWallPos = 0;         // the tile that closes the finished segment
    engine::Vec3 stepLeft{-0.70710677f, 0, 0.70710677f};
    engine::Vec3 stepRight{0.70710677f, 0, 0.70710677f};
    bool isLeft = true;
    int countPathCreate = 0;
    bool isCreating = false;
    std::vector<engine::Ref<engine::Object>> listPath;        // the segment being made or just made
    std::vector<engine::Ref<engine::Object>> listPathOld;     // the segment just run
    std::vector<engine::Ref<engine::Object>> listPathRemove;  // taken away at the next branch
    bool hasListPathRemove = false;

    static void Describe(engine::TypeBuilder<CreatePlatform>& t);
    void EngineStart() override;

    void CreatePath();
    void CreateWall();
    void RemoveOld();
    // Lays the segment's tiles, one every `time` seconds of scene time (late frames
    // catch up, so the rate holds at any frame rate).
    engine::Routine CreatePathInDelay(float time);

private:
    // Lays one tile; false once it ended the segment.
    bool LayTile();
};

}  // namespace turn_path
