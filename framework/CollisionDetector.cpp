/*
 * Passes an object's 3D collision and trigger events on to stored callbacks. Enter and stay share
 * one callback, so it can run many times during a single contact.
 */
#include "framework/CollisionDetector.h"

namespace framework {

using namespace engine;

// Replaces both callbacks at once; an empty one switches its event off.
Ref<CollisionDetector> CollisionDetector::SetListeners(Actions::VoidCollision collision, Actions::VoidVoid exit) {
    onCollision = std::move(collision);
    onCollisionExit = std::move(exit);
    return Ref<CollisionDetector>(this);
}

Ref<CollisionDetector> CollisionDetector::SetTriggerListeners(Actions::VoidCollider trigger) {
    onTrigger = std::move(trigger);
    return Ref<CollisionDetector>(this);
}

void CollisionDetector::EngineCollisionEnter(const Collision3D& c) {
    // Calls a copy, so a callback may set new listeners without destroying the function that is
    // running.
    if (auto f = onCollision) f(c);
}
void CollisionDetector::EngineCollisionStay(const Collision3D& c) {
    if (auto f = onCollision) f(c);
}
void CollisionDetector::EngineCollisionExit(const Collision3D&) {
    if (auto f = onCollisionExit) f();
}
void CollisionDetector::EngineTriggerEnter(Ref<Collider3D> other) {
    if (auto f = onTrigger) f(other);
}

}  // namespace framework
