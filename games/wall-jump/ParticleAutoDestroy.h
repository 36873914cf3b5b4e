// On a particle burst's object: destroys the object once the particle systems on it and
// below it have stopped emitting and their last particle is gone.
#pragma once

#include "engine/render/ParticleSystem.h"

namespace Torvanel::Pelligrin {

class ParticleAutoDestroy : public engine::Component {
public:
    void EngineLateUpdate() override {
        auto ps = object().GetComponentInChildren<engine::ParticleSystem>();
        if (!ps || !ps->IsAlive()) engine::Destroy(engine::Ref<engine::Object>(&object()));
    }
};

}  // namespace Torvanel::Pelligrin
