// What 2D contact and trigger callbacks carry, and the interface a component derives
// from to receive them.
//
//   class Runner : public engine::Component, public engine::ContactListener2D {
//       void EngineCollisionEnter2D(const engine::Collision2D& c) override {
//           if (c.object->CompareTag("Trap")) Die();
//       }
//       void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override { ... }
//   };
//
// Callbacks are queued during the physics step and delivered after it, so a handler may
// change bodies, colliders and transforms freely. They go to the enabled listeners of
// the collider's own object and, when the collider sits on a child of its body's object,
// to those of the body's object too. Both sides of a pair are told.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Body2D;
class Collider2D;
class Object;

struct ContactPoint2D {
    Vec2 point{0};
    Vec2 normal{0};  // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
};

struct Collision2D {
    Ref<Collider2D> collider;       // the other collider
    Ref<Collider2D> otherCollider;  // this side's collider
    Ref<Body2D> body;               // the other collider's body (none for a body-less collider)
    Ref<Object> object;             // the other collider's object
    std::vector<ContactPoint2D> contacts;  // empty for an exit
    Vec2 relativeVelocity{0};       // the other side's velocity minus this side's, at first touch
};

class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void EngineCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void EngineCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void EngineCollisionExit2D(const Collision2D& collision) { (void)collision; }
    // `other` reads as absent when the other collider was destroyed.
    virtual void EngineTriggerEnter2D(Ref<Collider2D> other) { (void)other; }
    virtual void EngineTriggerStay2D(Ref<Collider2D> other) { (void)other; }
    virtual void EngineTriggerExit2D(Ref<Collider2D> other) { (void)other; }
};

}  // namespace engine
