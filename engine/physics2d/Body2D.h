// A 2D rigid body on its object: dynamic (simulated), kinematic (moved by code or by its
// own velocity, never by forces) or static. Colliders on the same object or on its
// descendants make up its shape. The body works in the x/y plane; z is left alone.
//
//   auto body = o->AddComponent<Body2D>();
//   body->SetVelocity({0, 5});
//   body->AddForce({0, 300});                  // applied during the next step only
//   body->AddForce({0, 50}, ForceMode2D::Impulse);
//   body->SetBodyType(BodyType2D::Kinematic);  // also brings it to rest
//
// Writing the object's transform moves the body there at the next step (or query); a
// dynamic body keeps its velocity through such a teleport. After each step, dynamic
// bodies are copied back to their transforms. Angles and angular velocities are in
// degrees. The fields are scene data; at run time use the setters (writes to the
// fields themselves are picked up at the next step).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Types.h"

class b2Body;

namespace engine {

class Collider2D;
namespace physics2d { class World2D; }

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// Constraint flags (combine with |).
enum Freeze2D : uint32_t {
    FreezeNone2D = 0,
    FreezePositionX2D = 1,
    FreezePositionY2D = 2,
    FreezeRotation2D = 4,
    FreezeAll2D = 7,
};

class Body2D : public Component {
public:
    Body2D();

    // ---- scene data ----
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1;  // <= 0: from the colliders' areas at density 1
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;
    bool continuous = false;  // continuous collision against other dynamic bodies

    static void Describe(TypeBuilder<Body2D>& t);

    BodyType2D BodyType() const { return bodyType; }
    // Applies only when the kind changes; switching to kinematic brings the body to rest.
    void SetBodyType(BodyType2D type);
    bool IsKinematic() const { return bodyType == BodyType2D::Kinematic; }
    // Kinematic or dynamic.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic); }
    bool IsDynamic() const { return bodyType == BodyType2D::Dynamic; }

    Vec2 Velocity() const;
    void SetVelocity(const Vec2& v);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Force: accumulated and applied during the next step only (dv = F * step / m).
    // Impulse: changes the velocity at once (dv = J / m). Ignored unless dynamic.
    void AddForce(const Vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    float Mass() const;
    void SetMass(float m);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    uint32_t Constraints() const;
    void SetConstraints(uint32_t freezeFlags);
    void SetContinuous(bool on);

    // World position (x, y) and z angle in degrees; the setters move the transform.
    Vec2 Position() const;
    void SetPosition(const Vec2& p);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldCenterOfMass() const;

    bool IsAwake() const;
    void WakeUp();

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(nlohmann::json& fields) const override;

private:
    friend class physics2d::World2D;
    friend class Collider2D;
    b2Body* body_ = nullptr;  // owned by the 2D world while registered
    bool registered_ = false;
    bool finishQueued_ = false;   // waits for the end of the sync (mass or pending forces)
    uint64_t syncedVersion_ = 0;
    // Values applied to the library body, to notice direct writes to the fields.
    BodyType2D appliedType_ = BodyType2D::Dynamic;
    float appliedMass_ = 0, appliedGravityScale_ = 0, appliedLinearDamping_ = 0, appliedAngularDamping_ = 0;
    uint32_t appliedConstraints_ = 0;
    bool appliedContinuous_ = false;
    bool massDirty_ = true;
    // Kept while the body is not in the world, applied when it enters.
    Vec2 pendingVelocity_{0};
    float pendingAngularVelocity_ = 0;
    Vec2 pendingForce_{0}, pendingImpulse_{0};
    float pendingTorque_ = 0, pendingAngularImpulse_ = 0;
    Vec2 lockedPosition_{0};  // where frozen axes are held
    float lastX_ = 0, lastY_ = 0, lastAngle_ = 0;  // the pose last copied to the transform
    std::vector<Ref<Collider2D>> colliders_;  // colliders whose fixtures sit on this body
};

}  // namespace engine
