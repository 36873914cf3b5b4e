// The crossings: FloorController picks the floor of each crossing (never the one just
// used) and recolours the background; the chosen Floor uncovers itself, puts a trap in
// its middle and sends a runner in from one of its two ends. A runner that reaches the
// far end's "Finish" trigger (on the floor's own object) sends it "Pass": the floor is
// covered again and the next crossing starts.
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {
class SpriteRenderer;
}

namespace lane_jumper {

class Floor;

class FloorController : public engine::Component {
public:
    static constexpr int kEasyTraps = 5;  // the traps of the first crossings
    static constexpr int kEasyUntilScore = 5;
    static constexpr int kNoFloor = 100;

    // Set at creation; absent once the scene is gone.
    static inline engine::Ref<FloorController> instance;

    // ---- scene data ----
    std::vector<engine::Ref<Floor>> Floors;
    std::vector<engine::AssetRef<engine::Template>> Traps;  // the first five are the easy ones
    engine::Ref<engine::SpriteRenderer> BackGround;
    std::vector<engine::Color> BackGroundColor;
    int currentFloor = kNoFloor;  // the floor of the running crossing

    static void Describe(engine::TypeBuilder<FloorController>& t);
    void EngineCreate() override;

    // The instance's traps (none without one).
    static const std::vector<engine::AssetRef<engine::Template>>& GetTraps();

    // Starts the next crossing on another floor than the last one.
    void CreateTrap();
};

class Floor : public engine::Component {
public:
    // ---- scene data ----
    engine::AssetRef<engine::Template> player;  // the runner
    engine::Ref<engine::Object> cover;          // shown while the floor has no crossing
    std::vector<float> xPos{-4.7f, 4.7f};       // the runners' two start points

    // ---- taken when it starts, and the running crossing ----
    std::vector<engine::AssetRef<engine::Template>> traps;
    float yPos = 0;  // the runners' height: the floor's y + 0.3
    engine::Ref<engine::Object> trap;

    static void Describe(engine::TypeBuilder<Floor>& t);
    void EngineStart() override;
    void EngineDumpState(engine::json& out) const override;

    // Uncovers the floor, places a trap at its middle and a runner at one end.
    void CreateTrap();
    // The runner reached the finish: the floor is covered and the next crossing starts.
    void Pass();

    // How many of the first traps a crossing at this score draws from.
    static int TrapChoices(size_t trapCount, int score);
};

}  // namespace lane_jumper
