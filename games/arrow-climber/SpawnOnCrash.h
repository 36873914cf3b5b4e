// The crash burst: 70 particles at once when the arrow dies.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "games/arrow-climber/ArrowController.h"

namespace Brenwold {

class SpawnOnCrash : public engine::Component {
public:
    static constexpr int kBurst = 70;
    engine::Ref<ArrowController> arrow;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    static void Describe(engine::TypeBuilder<SpawnOnCrash>& t);
    void EngineStart() override;

private:
    void OnArrowCrashed();
};

}  // namespace Brenwold
