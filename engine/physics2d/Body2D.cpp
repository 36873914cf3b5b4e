/*
 * Connects a component's scene fields with the library body that the 2D world keeps for it.
 * Setting changes are written to the public field first and then passed on through the world's
 * Refresh, while velocities, forces and torques go straight to body_ when it exists. Without a
 * body they collect in the pending members, which wait for the body to enter the world. Position
 * and rotation are read from and written to the object's transform, so body_ is not touched by
 * them here.
 */
#include "engine/physics2d/Body2D.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics2d/World2D.h"

namespace engine {

using physics2d::World2D;

Body2D::Body2D() = default;

void Body2D::Describe(TypeBuilder<Body2D>& t) {
    t.Field("bodyType", &Body2D::bodyType, {"Dynamic", "Kinematic", "Static"});
    t.Field("mass", &Body2D::mass);
    t.Field("gravityScale", &Body2D::gravityScale);
    t.Field("linearDamping", &Body2D::linearDamping);
    t.Field("angularDamping", &Body2D::angularDamping);
    t.Field("freezePositionX", &Body2D::freezePositionX);
    t.Field("freezePositionY", &Body2D::freezePositionY);
    t.Field("freezeRotation", &Body2D::freezeRotation);
    t.Field("continuous", &Body2D::continuous);
    t.Method("SetKinematic", &Body2D::SetKinematic);
    t.Method("WakeUp", &Body2D::WakeUp);
}

void Body2D::EngineEnable() { World2D::Get().AddBody(*this); }
void Body2D::EngineDisable() { World2D::Get().RemoveBody(*this); }

// The early return matters for more than speed: a body that is already kinematic keeps a pending
// velocity of {3, 0} when the same kind is set again. The field changes before Refresh so that the
// world sees the new kind.
void Body2D::SetBodyType(BodyType2D type) {
    if (type == bodyType) return;
    bodyType = type;
    if (type == BodyType2D::Kinematic) {
        pendingVelocity_ = {0, 0};
        pendingAngularVelocity_ = 0;
    }
    World2D::Get().Refresh(*this);
}

Vec2 Body2D::Velocity() const {
    if (body_) {
        b2Vec2 v = body_->GetLinearVelocity();
        return {v.x, v.y};
    }
    return pendingVelocity_;
}

void Body2D::SetVelocity(const Vec2& v) {
    // One bad component drops the whole call, so {NaN, 2} leaves y unchanged as well.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    if (body_) {
        body_->SetLinearVelocity({v.x, v.y});
        // A zero velocity does not wake a sleeping body, so stopping it repeatedly lets it stay
        // asleep.
        if (v.x != 0 || v.y != 0) body_->SetAwake(true);
    } else if (bodyType != BodyType2D::Static) {
        pendingVelocity_ = v;
    }
}

float Body2D::AngularVelocity() const {
    // The library works in radians and the pending value is already in degrees, so only the live
    // branch converts.
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : pendingAngularVelocity_;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
        if (degreesPerSecond != 0) body_->SetAwake(true);
    } else if (bodyType != BodyType2D::Static) {
        pendingAngularVelocity_ = degreesPerSecond;
    }
}

void Body2D::AddForce(const Vec2& force, ForceMode2D mode) {
    if (bodyType != BodyType2D::Dynamic || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    // The field can already say Dynamic while the library body still has its old kind. Box2D
    // ignores forces on such a body, so they wait in the pending sums instead.
    if (body_ && body_->GetType() == b2_dynamicBody) {
        if (mode == ForceMode2D::Force) body_->ApplyForceToCenter({force.x, force.y}, true);
        else body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else if (mode == ForceMode2D::Force) {
        // Pending calls add up: {0, 100} and {0, 200} wait as {0, 300}. Impulses have their own
        // sum because they are not scaled by the step time.
        pendingForce_ += force;
    } else {
        pendingImpulse_ += force;
    }
}

// Follows the same two checks as AddForce. The torque is passed on without a degree conversion, so
// the spin it causes follows the library's radians.
void Body2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType != BodyType2D::Dynamic || !std::isfinite(torque)) return;
    if (body_ && body_->GetType() == b2_dynamicBody) {
        if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
        else body_->ApplyAngularImpulse(torque, true);
    } else if (mode == ForceMode2D::Force) {
        pendingTorque_ += torque;
    } else {
        pendingAngularImpulse_ += torque;
    }
}

float Body2D::Mass() const {
    // Box2D reports mass 0 for bodies that are not dynamic, so those return the field, which may
    // be zero or negative.
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    return mass;
}

void Body2D::SetMass(float m) {
    mass = m;
    massDirty_ = true;
    World2D::Get().Refresh(*this);
}

void Body2D::SetGravityScale(float scale) {
    gravityScale = scale;
    World2D::Get().Refresh(*this);
}

uint32_t Body2D::Constraints() const {
    return (freezePositionX ? FreezePositionX2D : 0u) | (freezePositionY ? FreezePositionY2D : 0u) |
           (freezeRotation ? FreezeRotation2D : 0u);
}

// Replaces all three flags: with X and rotation frozen (1 | 4 = 5), passing 2 frees both and
// freezes only Y. To add a flag, combine it with Constraints().
void Body2D::SetConstraints(uint32_t flags) {
    freezePositionX = flags & FreezePositionX2D;
    freezePositionY = flags & FreezePositionY2D;
    freezeRotation = flags & FreezeRotation2D;
    World2D::Get().Refresh(*this);
}

void Body2D::SetContinuous(bool on) {
    continuous = on;
    World2D::Get().Refresh(*this);
}

Vec2 Body2D::Position() const {
    Vec3 p = transform().Position();
    return {p.x, p.y};
}

void Body2D::SetPosition(const Vec2& p) {
    Vec3 cur = transform().Position();
    transform().SetPosition({p.x, p.y, cur.z});
}

float Body2D::Rotation() const {
    b2Vec2 p;
    float a;
    physics2d::FramePose(transform(), p, a);
    return a * kRad2Deg;
}

void Body2D::SetRotation(float degrees) {
    float now = Rotation();
    // Turns by the difference about the world z axis: from 30 to 90 degrees applies 60.
    // Multiplying on the left keeps any tilt about the other axes in the result.
    transform().SetRotation(AngleAxis(degrees - now, {0, 0, 1}) * transform().Rotation());
}

// Does not sync first, so a transform written since the last step or query is not yet reflected
// while a body exists.
Vec2 Body2D::WorldCenterOfMass() const {
    if (body_) {
        b2Vec2 c = body_->GetWorldCenter();
        return {c.x, c.y};
    }
    return Position();
}

bool Body2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Body2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Body2D::EngineDumpState(nlohmann::json& fields) const {
    fields["velocity"] = JsonVec(Velocity());
    fields["angularVelocity"] = JsonFloat(AngularVelocity());
}

}  // namespace engine
