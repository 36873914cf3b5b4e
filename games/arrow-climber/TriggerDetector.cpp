/*
 * Passes enter and exit contacts through the same layer test, then raises the matching event with
 * the other collider as its argument.
 */
#include "games/arrow-climber/TriggerDetector.h"

#include "shared/Extensions.h"

namespace Brenwold {

using namespace engine;

void TriggerDetector::Describe(TypeBuilder<TriggerDetector>& t) { t.Field("_layerMask", &TriggerDetector::_layerMask); }

bool TriggerDetector::Heard(const Ref<Collider2D>& other) const {
    // The null test comes first, since the layer is read through the collider's object.
    return other && shared::Extensions::ContainsLayer(_layerMask, other->object().Layer());
}

void TriggerDetector::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (Heard(other)) TriggerEnterEvent.Raise(other);
}

void TriggerDetector::EngineTriggerExit2D(Ref<Collider2D> other) {
    if (Heard(other)) TriggerExitEvent.Raise(other);
}

}  // namespace Brenwold
