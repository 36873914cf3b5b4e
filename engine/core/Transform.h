// Transform: the pose of a scene object, local to its parent, with world-space views.
//
// World matrices are cached and recomputed when the object or an ancestor moves. An
// axis of zero scale is inverted as zero, so world <-> local conversions never give NaN.
//
//   t.SetPosition({0, 2, 0});                 // world
//   t.SetLocalEulerAngles({0, 0, 45});
//   t.Translate({1, 0, 0}, Space::Self);
//   Vec3 p = t.TransformPoint({0, 1, 0});
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Object;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(Object& owner) : object_(&owner) {}

    Object& object() const { return *object_; }

    // ---- local ----
    const Vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    const Quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);  // normalised; zero becomes identity
    Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(QuatFromEuler(e)); }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);
    void SetLocalPose(const Vec3& p, const Quat& q);

    // ---- world ----
    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(QuatFromEuler(e)); }
    // World scale; approximate under rotated parents with non-uniform scale.
    Vec3 LossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    // ---- motion ----
    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& worldUp = {0, 1, 0});

    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;
    void SetForward(const Vec3& f);
    void SetUp(const Vec3& u);
    void SetRight(const Vec3& r);

    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;  // rotation only
    Vec3 InverseTransformDirection(const Vec3& d) const;
    Vec3 TransformVector(const Vec3& v) const;  // rotation and scale
    Vec3 InverseTransformVector(const Vec3& v) const;

    const Mat4& LocalToWorld() const;
    const Mat4& WorldToLocal() const;
    Mat4 LocalMatrix() const { return TRS(localPosition_, localRotation_, localScale_); }

    // Bumped whenever the world pose of this object changes (its own or an ancestor's move).
    uint64_t Version() const { return version_; }

private:
    friend class Object;
    friend class World;
    void MarkDirty();
    void Recompute() const;

    Object* object_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable Mat4 worldToLocal_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;
};

// Inverse of a TRS matrix where a zero scale axis inverts to zero.
Mat4 SafeInverseTRS(const Vec3& pos, const Quat& rot, const Vec3& scale);

}  // namespace engine
