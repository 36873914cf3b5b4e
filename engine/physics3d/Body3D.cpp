/*
 * Turns calls on a body component into changes of its Bullet rigid body, or keeps them in BodyData
 * while there is none to change. Enabling and disabling pass the component to and from World3D.
 * Setters of scene fields write the field, then have the world refresh the body, while velocities,
 * forces and torques go directly to the library body or wait as pending values. The pose setters
 * touch only the object's transform. Callers and the pending angular velocity use degrees per
 * second, Bullet uses radians.
 */
#include "engine/physics3d/Body3D.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics3d/World3D.h"

namespace engine {

using physics3d::World3D;

namespace {
btVector3 BT(const Vec3& v) { return {btScalar(v.x), btScalar(v.y), btScalar(v.z)}; }
// The casts matter when Bullet is built in double precision: btScalar is then double, and braces
// reject the narrowing to float.
Vec3 V3(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
// A single NaN or infinity would spread through Bullet's integration into the pose, so velocity,
// force and torque calls drop such input whole.
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Body3D::Body3D() : data_(std::make_unique<physics3d::BodyData>()) {}
// Defaulted here because unique_ptr needs the complete BodyData to delete it, and the header only
// declares that type.
Body3D::~Body3D() = default;

void Body3D::Describe(TypeBuilder<Body3D>& t) {
    t.Field("mass", &Body3D::mass);
    t.Field("useGravity", &Body3D::useGravity);
    t.Field("isKinematic", &Body3D::isKinematic);
    t.Field("drag", &Body3D::drag);
    t.Field("angularDrag", &Body3D::angularDrag);
    t.Field("freezePositionX", &Body3D::freezePositionX);
    t.Field("freezePositionY", &Body3D::freezePositionY);
    t.Field("freezePositionZ", &Body3D::freezePositionZ);
    t.Field("freezeRotationX", &Body3D::freezeRotationX);
    t.Field("freezeRotationY", &Body3D::freezeRotationY);
    t.Field("freezeRotationZ", &Body3D::freezeRotationZ);
    t.Field("continuous", &Body3D::continuous);
    t.Method("SetKinematic", &Body3D::SetKinematic);
    t.Method("SetUseGravity", &Body3D::SetUseGravity);
    t.Method("WakeUp", &Body3D::WakeUp);
}

void Body3D::EngineEnable() { World3D::Get().AddBody(*this); }
void Body3D::EngineDisable() { World3D::Get().RemoveBody(*this); }

void Body3D::SetKinematic(bool kinematic) {
    // Compares with the field, so after a direct write of the same value this call does nothing
    // and the change waits for the next step.
    if (kinematic == isKinematic) return;
    isKinematic = kinematic;
    if (kinematic) data_->pendingVelocity = data_->pendingAngularVelocity = Vec3(0);
    World3D::Get().Refresh(*this);
}

void Body3D::SetUseGravity(bool on) {
    useGravity = on;
    World3D::Get().Refresh(*this);
}

Vec3 Body3D::Velocity() const {
    if (data_->body) return V3(data_->body->getLinearVelocity());
    return data_->pendingVelocity;
}

void Body3D::SetVelocity(const Vec3& v) {
    if (!Finite(v)) return;
    if (isKinematic) return;  // a kinematic body goes where it is put
    if (data_->body) {
        data_->body->setLinearVelocity(BT(v));
        // Setting a velocity does not wake a sleeping Bullet body, so a non-zero one must. Zero
        // leaves a sleeper asleep.
        if (v != Vec3(0)) data_->body->activate(true);
    } else {
        data_->pendingVelocity = v;
    }
}

Vec3 Body3D::AngularVelocity() const {
    if (data_->body) return V3(data_->body->getAngularVelocity()) * kRad2Deg;
    // Already in degrees, as SetAngularVelocity stored it, so no conversion here.
    return data_->pendingAngularVelocity;
}

void Body3D::SetAngularVelocity(const Vec3& degreesPerSecond) {
    if (!Finite(degreesPerSecond) || isKinematic) return;
    if (data_->body) {
        data_->body->setAngularVelocity(BT(degreesPerSecond * kDeg2Rad));
        if (degreesPerSecond != Vec3(0)) data_->body->activate(true);
    } else {
        data_->pendingAngularVelocity = degreesPerSecond;
    }
}

void Body3D::AddForce(const Vec3& force, ForceMode3D mode) {
    if (isKinematic || !Finite(force)) return;
    auto& d = *data_;
    // The floor keeps the division below finite for a zero or negative mass.
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode3D::Force: d.pendingForce += force; break;
        case ForceMode3D::Acceleration: d.pendingForce += force * m; break;
        case ForceMode3D::Impulse:
        case ForceMode3D::VelocityChange: {
            // Both immediate modes become a velocity change first. With mass 2, an Impulse of 6
            // and a VelocityChange of 3 both give dv 3, applied as an impulse of 6 or added to the
            // pending velocity.
            Vec3 dv = mode == ForceMode3D::Impulse ? force / m : force;
            if (d.body && d.inWorld) {
                d.body->applyCentralImpulse(BT(dv * m));
                d.body->activate(true);
            } else {
                d.pendingVelocity += dv;
            }
            break;
        }
    }
    // Forces act during the next step; a body already in the world takes them now.
    if (d.body && d.inWorld && d.pendingForce != Vec3(0)) {
        d.body->applyCentralForce(BT(d.pendingForce));
        d.body->activate(true);
        // Without this the next call would apply the same force again: two calls of 5 would add up
        // to 15 instead of 10.
        d.pendingForce = Vec3(0);
    }
}

void Body3D::AddTorque(const Vec3& torque, ForceMode3D mode) {
    if (isKinematic || !Finite(torque)) return;
    auto& d = *data_;
    if (!d.body || !d.inWorld) {
        if (mode == ForceMode3D::Force || mode == ForceMode3D::Acceleration) d.pendingTorque += torque;
        else d.pendingTorqueImpulse += torque;
        return;
    }
    btRigidBody& rb = *d.body;
    switch (mode) {
        case ForceMode3D::Force: rb.applyTorque(BT(torque)); break;
        // Inverting the inverse tensor gives the world inertia, which turns an angular
        // acceleration into a torque. With inertia 2 about an axis, 3 becomes a torque of 6, and
        // Bullet divides it back to 3 radians per second squared.
        case ForceMode3D::Acceleration: rb.applyTorque(rb.getInvInertiaTensorWorld().inverse() * BT(torque)); break;
        case ForceMode3D::Impulse: rb.applyTorqueImpulse(BT(torque)); break;
        // Here the argument is a change in degrees per second, independent of inertia: 90 adds
        // about 1.57 radians per second.
        case ForceMode3D::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + BT(torque * kDeg2Rad)); break;
    }
    rb.activate(true);
}

void Body3D::SetMass(float m) {
    mass = m;
    World3D::Get().Refresh(*this);
}

void Body3D::SetDrag(float linear, float angular) {
    drag = linear;
    angularDrag = angular;
    World3D::Get().Refresh(*this);
}

// Packs the six switches into Freeze3D bits: position Y and rotation X give 2 | 8 = 10.
// SetConstraints is the inverse, and also clears each switch whose bit is absent.
uint32_t Body3D::Constraints() const {
    return (freezePositionX ? FreezePositionX3D : 0u) | (freezePositionY ? FreezePositionY3D : 0u) |
           (freezePositionZ ? FreezePositionZ3D : 0u) | (freezeRotationX ? FreezeRotationX3D : 0u) |
           (freezeRotationY ? FreezeRotationY3D : 0u) | (freezeRotationZ ? FreezeRotationZ3D : 0u);
}

void Body3D::SetConstraints(uint32_t f) {
    freezePositionX = f & FreezePositionX3D;
    freezePositionY = f & FreezePositionY3D;
    freezePositionZ = f & FreezePositionZ3D;
    freezeRotationX = f & FreezeRotationX3D;
    freezeRotationY = f & FreezeRotationY3D;
    freezeRotationZ = f & FreezeRotationZ3D;
    World3D::Get().Refresh(*this);
}

void Body3D::SetContinuous(bool on) {
    continuous = on;
    World3D::Get().Refresh(*this);
}

Vec3 Body3D::Position() const { return transform().Position(); }
void Body3D::SetPosition(const Vec3& p) { transform().SetPosition(p); }
Quat Body3D::Rotation() const { return transform().Rotation(); }
void Body3D::SetRotation(const Quat& q) { transform().SetRotation(q); }

Vec3 Body3D::WorldCenterOfMass() const {
    // Syncing first lets transforms and colliders moved since the last step count in the result.
    if (data_->registered) World3D::Get().Sync(false);
    if (data_->body && data_->inWorld) return V3(data_->body->getCenterOfMassPosition());
    return transform().Position();
}

bool Body3D::IsSleeping() const { return data_->body && data_->inWorld && !data_->body->isActive(); }

void Body3D::WakeUp() {
    // Passing true forces the activation, which also restarts Bullet's countdown to sleep.
    if (data_->body) data_->body->activate(true);
}

void Body3D::EngineDumpState(nlohmann::json& fields) const {
    fields["velocity"] = JsonVec(Velocity());
    fields["angularVelocity"] = JsonVec(AngularVelocity());
}

}  // namespace engine
