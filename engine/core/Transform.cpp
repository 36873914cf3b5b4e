/*
 * Treats the local position, rotation and scale as the source of truth and derives the world
 * matrices and world rotation on demand. Setters write the local values and mark the object and
 * its descendants dirty; the next world-space read recomputes what it needs, parents first.
 * World-space setters convert their target into the parent's space and then follow the same path.
 * Const getters may therefore write the cached members.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

// A collapsed axis gives 0 instead of infinity, which keeps infinities and NaNs out of the inverse
// matrix.
static float SafeInv(float s) { return std::fabs(s) < 1e-12f ? 0.0f : 1.0f / s; }

Mat4 SafeInverseTRS(const Vec3& pos, const Quat& rot, const Vec3& scale) {
    // (T R S)^-1 = S^-1 R^T T^-1, with a zero scale axis inverted as zero.
    Mat3 rt = glm::transpose(glm::mat3_cast(NormalizeQuat(rot)));
    Vec3 inv(SafeInv(scale.x), SafeInv(scale.y), SafeInv(scale.z));
    Mat3 m;
    // glm indexes columns first, so multiplying by inv[row] scales whole rows, which is S^-1
    // applied on the left of R^T.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) m[col][row] = rt[col][row] * inv[row];
    // With position x = 10, scale 2 and no rotation, t.x is -5, so parent-space x = 14 maps to 7 -
    // 5 = 2.
    Vec3 t = -(m * pos);
    Mat4 out(1.0f);
    for (int col = 0; col < 3; ++col) out[col] = Vec4(m[col], 0.0f);
    out[3] = Vec4(t, 1.0f);
    return out;
}

void Transform::MarkDirty() {
    // Every descendant's world pose changes with this one.
    dirty_ = true;
    ++version_;
    for (Object* c : object_->children_) c->transform_.MarkDirty();
}

void Transform::Recompute() const {
    // A clean transform returns without looking at its parents. This relies on MarkDirty having
    // reached every descendant when an ancestor changed.
    if (!dirty_) return;
    Mat4 local = TRS(localPosition_, localRotation_, localScale_);
    Mat4 invLocal = SafeInverseTRS(localPosition_, localRotation_, localScale_);
    if (Object* p = object_->parent_) {
        const Transform& pt = p->transform_;
        pt.Recompute();
        localToWorld_ = pt.localToWorld_ * local;
        // The inverse of a product reverses the order. Multiplying the separate inverses keeps the
        // zero-scale handling of each level, where inverting localToWorld_ would fail on a
        // singular matrix.
        worldToLocal_ = invLocal * pt.worldToLocal_;
        // Rotation is composed apart from the matrices, so scale never leaks into it; normalising
        // stops rounding drift down deep hierarchies.
        worldRotation_ = NormalizeQuat(pt.worldRotation_ * localRotation_);
    } else {
        localToWorld_ = local;
        worldToLocal_ = invLocal;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = NormalizeQuat(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalPose(const Vec3& p, const Quat& q) {
    localPosition_ = p;
    localRotation_ = NormalizeQuat(q);
    MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
    Recompute();
    return localToWorld_;
}
const Mat4& Transform::WorldToLocal() const {
    Recompute();
    return worldToLocal_;
}

Vec3 Transform::Position() const {
    Recompute();
    return Vec3(localToWorld_[3]);
}

void Transform::SetPosition(const Vec3& p) {
    // Under an unrotated parent at x = 10 with scale 2, a world x of 14 is stored as local 2. An
    // axis on which the parent's own scale is zero yields local 0.
    if (Object* parent = object_->parent_) localPosition_ = Vec3(parent->transform_.WorldToLocal() * Vec4(p, 1.0f));
    else localPosition_ = p;
    MarkDirty();
}

Quat Transform::Rotation() const {
    Recompute();
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
    Quat n = NormalizeQuat(q);
    // World rotation is parent * local, so local is the parent's inverse * world: a parent turned
    // 30 degrees and a target of 90 about the same axis leave 60.
    if (Object* parent = object_->parent_) localRotation_ = NormalizeQuat(InverseQuat(parent->transform_.Rotation()) * n);
    else localRotation_ = n;
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::LossyScale() const {
    Recompute();
    // Remove the world rotation from the world matrix; the diagonal is the scale.
    Mat3 m(localToWorld_);
    Mat3 rInv = glm::transpose(glm::mat3_cast(worldRotation_));
    // A rotated child under a non-uniformly scaled parent is sheared; the shear lands off the
    // diagonal and is dropped, so the result is then approximate.
    Mat3 s = rInv * m;
    return {s[0][0], s[1][1], s[2][2]};
}

void Transform::Translate(const Vec3& delta, Space space) {
    // The delta is turned by the rotation but not scaled, so its length is in world units for both
    // spaces.
    if (space == Space::Self) SetPosition(Position() + Rotation() * delta);
    else SetPosition(Position() + delta);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = QuatFromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * Rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
    else SetRotation(AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = AngleAxis(degrees, axis);
    Vec3 pos = Position();
    SetPosition(point + q * (pos - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it was.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, worldUp));
}

Vec3 Transform::Forward() const { return Rotation() * Vec3(0, 0, 1); }
Vec3 Transform::Up() const { return Rotation() * Vec3(0, 1, 0); }
Vec3 Transform::Right() const { return Rotation() * Vec3(1, 0, 0); }
void Transform::SetForward(const Vec3& f) { SetRotation(LookRotation(f, {0, 1, 0})); }
// Builds the whole rotation from the world up axis, so any earlier turn about the up axis is
// discarded.
void Transform::SetUp(const Vec3& u) { SetRotation(FromToRotation({0, 1, 0}, u)); }
void Transform::SetRight(const Vec3& r) { SetRotation(FromToRotation({1, 0, 0}, r)); }

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }
Vec3 Transform::TransformDirection(const Vec3& d) const { return Rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return InverseQuat(Rotation()) * d; }
// A w of 0 leaves out translation but keeps scale: under scale 2 a vector doubles in length, while
// TransformDirection preserves it.
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(LocalToWorld() * Vec4(v, 0.0f)); }
Vec3 Transform::InverseTransformVector(const Vec3& v) const { return Vec3(WorldToLocal() * Vec4(v, 0.0f)); }

}  // namespace engine
