// A 3D rigid body on its object: dynamic (simulated) or kinematic (moved by code). Its
// shape is the set of solid colliders on its object and its descendants; the centre of
// mass and the inertia are recomputed from them whenever one is added, removed,
// switched or moved relative to the body. There is no collision between a body's own
// colliders.
//
//   auto body = o->AddComponent<Body3D>();
//   body->SetVelocity({0, 5, 0});
//   body->SetKinematic(false);           // physics takes over
//   body->SetConstraints(FreezeRotation3D);
//
// Writing the object's transform moves the body there at the next step (or query); a
// dynamic body keeps its velocity through such a teleport. Angular velocities are in
// degrees per second about the world axes. The fields are scene data; at run time use
// the setters (writes to the fields themselves are picked up at the next step).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Types.h"

namespace engine {

class Collider3D;
namespace physics3d {
class World3D;
struct BodyData;
}  // namespace physics3d

enum class ForceMode3D { Force, Impulse, VelocityChange, Acceleration };

// Constraint flags (combine with |), about the world axes.
enum Freeze3D : uint32_t {
    FreezeNone3D = 0,
    FreezePositionX3D = 1,
    FreezePositionY3D = 2,
    FreezePositionZ3D = 4,
    FreezeRotationX3D = 8,
    FreezeRotationY3D = 16,
    FreezeRotationZ3D = 32,
    FreezePosition3D = 7,
    FreezeRotation3D = 56,
    FreezeAll3D = 63,
};

class Body3D : public Component {
public:
    Body3D();
    ~Body3D() override;

    // ---- scene data ----
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;
    bool continuous = false;  // swept collision for fast bodies

    static void Describe(TypeBuilder<Body3D>& t);

    bool IsKinematic() const { return isKinematic; }
    // Applies only when the kind changes; switching to kinematic brings the body to rest.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool on);

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(const Vec3& degreesPerSecond);
    // Force and Acceleration act during the next step only; Impulse and VelocityChange at
    // once. Ignored while kinematic.
    void AddForce(const Vec3& force, ForceMode3D mode = ForceMode3D::Force);
    void AddTorque(const Vec3& torque, ForceMode3D mode = ForceMode3D::Force);

    float Mass() const { return mass; }
    void SetMass(float m);
    void SetDrag(float linear, float angular);
    uint32_t Constraints() const;
    void SetConstraints(uint32_t freezeFlags);
    void SetContinuous(bool on);

    // The transform's world pose (the setters move the transform).
    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    // The centre of mass in world space (from the colliders).
    Vec3 WorldCenterOfMass() const;
    bool IsSleeping() const;
    void WakeUp();

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(nlohmann::json& fields) const override;

private:
    friend class physics3d::World3D;
    std::unique_ptr<physics3d::BodyData> data_;
};

}  // namespace engine
