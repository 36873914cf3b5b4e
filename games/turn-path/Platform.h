// One tile of the path. It answers the generator's messages: the turn marker of a
// segment's first tile, the point pick-up, the wall raised on it, the wall hit (which, from
// level 10 on, brings it down) and its removal, whose animation ends by destroying it.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace turn_path {

class Platform : public engine::Component {
public:
    // Animator triggers.
    static inline const char* kWall = "wall";
    static inline const char* kHitWall = "hit wall";
    static inline const char* kRemove = "remove";
    // From this level on a wall that is hit goes down.
    static constexpr int kFirstLevelWithFallingWalls = 10;

    // ---- scene data ----
    engine::Ref<engine::Object> Point;        // the pick-up, hidden until PointOn
    engine::Ref<engine::Object> CorrectTurn;  // the turn marker, hidden until FirstPlatformOfPaths
    engine::Ref<engine::Animator> animator;

    static void Describe(engine::TypeBuilder<Platform>& t);

    void FirstPlatformOfPaths();
    void PointOn();
    engine::Routine WallOn();  // the "wall" trigger one frame later
    void HitWall();
    engine::Routine Remove(float time);  // the "remove" trigger after `time` seconds
    void Destroy();

    void SetTrigger(const char* name);
};

}  // namespace turn_path
