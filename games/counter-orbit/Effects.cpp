/*
 * Both components start a named routine when enabled, and the routine takes their object away
 * after a wait.
 */
#include "games/counter-orbit/Effects.h"

#include "engine/render/ParticleSystem.h"

namespace Torvanel::Kernwick {

using namespace engine;

void AutoDestroyParticle::Describe(TypeBuilder<AutoDestroyParticle>& t) {
    t.Field("OnlyDeactivate", &AutoDestroyParticle::OnlyDeactivate);
    t.Method("CheckIfAlive", &AutoDestroyParticle::CheckIfAlive);
}

void AutoDestroyParticle::EngineEnable() { StartRoutine(this, CheckIfAlive(), "CheckIfAlive"); }

Routine AutoDestroyParticle::CheckIfAlive() {
    for (;;) {
        co_await WaitSeconds(0.5);
        // Looked up afresh each round; an object without any particle system counts as spent. A
        // burst of 0.6 s is removed at the second check, at about 1 s.
        auto ps = object().GetComponentInChildren<ParticleSystem>(true);
        if (ps && ps->IsAlive(true)) continue;
        if (OnlyDeactivate) object().SetActive(false);
        else Destroy(Ref<Object>(&object()));
        co_return;
    }
}

void ParticleLogic::Describe(TypeBuilder<ParticleLogic>& t) {
    t.Method("waitForDesactivate", &ParticleLogic::waitForDesactivate);
}

void ParticleLogic::EngineEnable() { StartRoutine(this, waitForDesactivate(), "waitForDesactivate"); }

// Stopping the wait here means an object hidden early and shown again gets a full second.
void ParticleLogic::EngineDisable() { StopRoutine(this, "waitForDesactivate"); }

Routine ParticleLogic::waitForDesactivate() {
    co_await WaitSeconds(1);
    object().SetActive(false);
}

}  // namespace Torvanel::Kernwick
