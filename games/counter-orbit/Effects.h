// Small effect components of the counter orbit: a burst that removes itself once spent,
// and an object that hides itself a second after it is shown.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Kernwick {

// Every 0.5 s checks whether the object's particle systems (children included) are
// still alive; once they are not, deactivates the object or destroys it.
class AutoDestroyParticle : public engine::Component {
public:
    bool OnlyDeactivate = false;

    static void Describe(engine::TypeBuilder<AutoDestroyParticle>& t);
    void EngineEnable() override;
    engine::Routine CheckIfAlive();
};

// Deactivates its object one second after it is enabled.
class ParticleLogic : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParticleLogic>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    engine::Routine waitForDesactivate();
};

}  // namespace Torvanel::Kernwick
