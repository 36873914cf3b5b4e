// The camera: follows the player block down with a critically damped step, and in the
// endless scene asks its spawner for a new block after every 3.1 units of descent.
#pragma once

#include "engine/core/Core.h"
#include "games/piece-removal/BlockSpawner.h"

namespace Kestrune {

class FollowOndrel : public engine::Component {
public:
    static constexpr float kSpawnStep = 3.1f;
    static constexpr float kSmoothTime = 0.05f;
    static inline engine::Ref<FollowOndrel> instance;

    engine::Vec2 velocity{0};
    engine::Ref<engine::Object> player;
    float distance = 0;
    float cameraY = 0;
    float lastCameraY = 0;
    engine::Ref<BlockSpawner> blockSpawner;
    bool playerGot = false;

    static void Describe(engine::TypeBuilder<FollowOndrel>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;

    void PlayerSettings();
    void Movement();
    // The spawn test without its conditions (nothing calls it).
    void CheckForY();
};

}  // namespace Kestrune
