/*
 * Each enable starts a routine that waits timeToDeactive seconds, 2 unless the scene data sets
 * another value, and then deactivates the object.
 */
#include "games/piece-removal/DeactivateWithTime.h"

namespace Kestrune {

using namespace engine;

void DeactivateWithTime::Describe(TypeBuilder<DeactivateWithTime>& t) {
    t.Field("timeToDeactive", &DeactivateWithTime::timeToDeactive);
}

void DeactivateWithTime::EngineEnable() { StartRoutine(this, Countdown(), "Countdown"); }

Routine DeactivateWithTime::Countdown() {
    co_await WaitSeconds(timeToDeactive);
    object().SetActive(false);
}

}  // namespace Kestrune
