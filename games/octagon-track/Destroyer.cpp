/*
 * Deactivates the parent of a collider that enters, and ignores a collider whose object has no
 * parent.
 */
#include "games/octagon-track/Destroyer.h"

#include "engine/physics3d/Collider3D.h"

namespace Torvanel::Farrowen {

void Destroyer::EngineTriggerEnter(engine::Ref<engine::Collider3D> other) {
    if (!other) return;
    if (auto platform = other->object().Parent()) platform->SetActive(false);
}

}  // namespace Torvanel::Farrowen
