// A diamond on a platform: picked up (one more stored diamond) when the player comes
// within 0.1 of it.
#pragma once

#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class DiamondLogic : public ComponentHelper {
public:
    static constexpr float kPickUpDistance = 0.1f;
    static void Describe(engine::TypeBuilder<DiamondLogic>&) {}
    void EngineUpdate() override;
};

// A trigger that switches itself off (and goes to the world origin) when anything enters it.
class ObstacleDestroyer : public engine::Component, public engine::ContactListener2D {
public:
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

}  // namespace Torvanel::Plimsor
