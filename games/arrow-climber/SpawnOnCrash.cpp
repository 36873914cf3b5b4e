/*
 * Looks up the particle system on its own object at start and subscribes to the arrow, whose crash
 * event then emits the burst.
 */
#include "games/arrow-climber/SpawnOnCrash.h"

namespace Brenwold {

using namespace engine;

void SpawnOnCrash::Describe(TypeBuilder<SpawnOnCrash>& t) { t.Field("arrow", &SpawnOnCrash::arrow); }

void SpawnOnCrash::EngineStart() {
    _particleSystem = object().GetComponent<ParticleSystem>();
    if (arrow) arrow->arrowCrashed.Add(this, &SpawnOnCrash::OnArrowCrashed);
}

void SpawnOnCrash::OnArrowCrashed() {
    if (_particleSystem) _particleSystem->Emit(kBurst);
}

}  // namespace Brenwold
