// What 3D contact and trigger callbacks carry, and the interface a component derives
// from to receive them.
//
//   class Craft : public engine::Component, public engine::ContactListener3D {
//       void EngineCollisionEnter(const engine::Collision3D& c) override { alive = false; }
//   };
//
// As in 2D: queued during the step and delivered after it, to the enabled listeners of
// the collider's object and of its body's object when that is another one, on both
// sides of a pair.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Body3D;
class Collider3D;
class Object;

struct ContactPoint3D {
    Vec3 point{0};
    Vec3 normal{0};        // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
};

struct Collision3D {
    Ref<Collider3D> collider;       // the other collider
    Ref<Collider3D> otherCollider;  // this side's collider
    Ref<Body3D> body;               // the other collider's body (none for a body-less collider)
    Ref<Object> object;             // the other collider's object
    std::vector<ContactPoint3D> contacts;  // empty for an exit
    Vec3 relativeVelocity{0};       // the other side's velocity minus this side's, before the step
};

class ContactListener3D {
public:
    virtual ~ContactListener3D() = default;
    virtual void EngineCollisionEnter(const Collision3D& collision) { (void)collision; }
    virtual void EngineCollisionStay(const Collision3D& collision) { (void)collision; }
    virtual void EngineCollisionExit(const Collision3D& collision) { (void)collision; }
    // `other` reads as absent when the other collider was destroyed.
    virtual void EngineTriggerEnter(Ref<Collider3D> other) { (void)other; }
    virtual void EngineTriggerStay(Ref<Collider3D> other) { (void)other; }
    virtual void EngineTriggerExit(Ref<Collider3D> other) { (void)other; }
};

}  // namespace engine
