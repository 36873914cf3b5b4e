// The burst shown where a shot dot reaches the target; the object removes itself.
#pragma once

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"

namespace ring_shooter {

class ParticleExplosionLogicJx : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleAnimator;

    static void Describe(engine::TypeBuilder<ParticleExplosionLogicJx>& t) {
        t.Field("particleAnimator", &ParticleExplosionLogicJx::particleAnimator);
        t.Method("Do", &ParticleExplosionLogicJx::Do);
    }
    // Plays the burst and destroys this object 5 s later.
    void Do() {
        if (particleAnimator) particleAnimator->Play();
        engine::Destroy(engine::Ref<engine::Object>(&object()), 5);
    }
};

}  // namespace ring_shooter
