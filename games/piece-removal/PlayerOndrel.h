// The six-sided player block: the run is lost the first frame it drifts 2 units or
// more off the centre line; touching the base wins a level.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"

namespace Kestrune {

class PlayerOndrel : public engine::Component, public engine::ContactListener2D {
public:
    static constexpr float kEdge = 2.0f;
    engine::Ref<engine::Body2D> mybody;

    static void Describe(engine::TypeBuilder<PlayerOndrel>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineCollisionEnter2D(const engine::Collision2D& collision) override;
    // Freezes the block 2 seconds after the loss.
    engine::Routine DeactivateGravity();
};

}  // namespace Kestrune
