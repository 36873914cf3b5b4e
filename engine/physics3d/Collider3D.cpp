/*
 * Holds the collider components' scene data and describes their shapes to World3D, which does the
 * library work. Enabling registers a collider with the world and disabling removes it. Setters
 * change fields and mark the shape dirty, without touching the library themselves. Each concrete
 * collider answers LocalShape with a plain Shape3D value in local space, unscaled. Spatial
 * questions sync the world before asking it, so they see current transforms.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics3d/World3D.h"

namespace engine {

using physics3d::World3D;

// Serials start at 1 and rise in construction order, so 0 is never handed out and a destroyed
// collider's number is not reused.
static uint64_t NextColliderSerial() {
    static uint64_t next = 1;
    return next++;
}

Collider3D::Collider3D() : data_(std::make_unique<physics3d::ColliderData>()) { data_->serial = NextColliderSerial(); }
Collider3D::~Collider3D() = default;

void Collider3D::Describe(TypeBuilder<Collider3D>& t) {
    t.Field("isTrigger", &Collider3D::isTrigger);
    t.Field("center", &Collider3D::center);
    t.Field("material", &Collider3D::material);
    t.Method("SetTrigger", &Collider3D::SetTrigger);
}

void Collider3D::EngineEnable() { World3D::Get().AddCollider(*this); }
void Collider3D::EngineDisable() { World3D::Get().RemoveCollider(*this); }

// Only raises a flag, so it may be called in or out of the world, and several setters in a row
// leave just one mark.
void Collider3D::ShapeChanged() { data_->shapeDirty = true; }

void Collider3D::SetTrigger(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider3D::SetCenter(const Vec3& c) {
    center = c;
    ShapeChanged();
}

void Collider3D::SetMaterial(std::shared_ptr<PhysicsMaterial3D> m) {
    material = std::move(m);
    ShapeChanged();
}

Ref<Body3D> Collider3D::AttachedBody() const { return data_->attached; }

// Registration alone is not enough: a collider whose library shape has not been built yet reports
// false.
bool Collider3D::InWorld() const { return data_->registered && data_->shape.shape != nullptr; }

Bounds Collider3D::WorldBounds() const {
    auto& w = World3D::Get();
    // An unregistered collider skips the sync but still gets bounds, whereas ContainsPoint answers
    // false for it at once.
    if (data_->registered) w.Sync(false);
    return w.WorldBounds(const_cast<Collider3D&>(*this));
}

bool Collider3D::ContainsPoint(const Vec3& point) const {
    if (!data_->registered) return false;
    auto& w = World3D::Get();
    w.Sync(false);
    return w.Contains(const_cast<Collider3D&>(*this), point);
}

// ---- shapes ----

void BoxCollider3D::Describe(TypeBuilder<BoxCollider3D>& t) { t.Field("size", &BoxCollider3D::size); }

void BoxCollider3D::SetSize(const Vec3& s) {
    size = s;
    ShapeChanged();
}

// Fills only what a box uses. The other fields keep their defaults, so two boxes compare equal
// exactly when centre and size match.
Shape3D BoxCollider3D::LocalShape() const {
    Shape3D s;
    s.kind = Shape3D::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

void SphereCollider3D::Describe(TypeBuilder<SphereCollider3D>& t) { t.Field("radius", &SphereCollider3D::radius); }

void SphereCollider3D::SetRadius(float r) {
    radius = r;
    ShapeChanged();
}

Shape3D SphereCollider3D::LocalShape() const {
    Shape3D s;
    s.kind = Shape3D::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

void CapsuleCollider3D::Describe(TypeBuilder<CapsuleCollider3D>& t) {
    t.Field("radius", &CapsuleCollider3D::radius);
    t.Field("height", &CapsuleCollider3D::height);
    t.Field("direction", &CapsuleCollider3D::direction);
}

// Height includes both caps: radius 0.5 and height 2 leave a straight middle part of length 1.
Shape3D CapsuleCollider3D::LocalShape() const {
    Shape3D s;
    s.kind = Shape3D::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.axis = direction;
    return s;
}

void ConvexCollider3D::Describe(TypeBuilder<ConvexCollider3D>& t) { t.Field("points", &ConvexCollider3D::points); }

void ConvexCollider3D::SetPoints(std::vector<Vec3> p) {
    points = std::move(p);
    ShapeChanged();
}

Shape3D ConvexCollider3D::LocalShape() const {
    Shape3D s;
    s.kind = Shape3D::Kind::Convex;
    s.center = center;
    s.vertices = points;
    return s;
}

void MeshCollider3D::Describe(TypeBuilder<MeshCollider3D>& t) {
    t.Field("vertices", &MeshCollider3D::vertices);
    t.Field("triangles", &MeshCollider3D::triangles);
}

void MeshCollider3D::SetMesh(std::vector<Vec3> v, std::vector<int> tris) {
    vertices = std::move(v);
    triangles = std::move(tris);
    ShapeChanged();
}

Shape3D MeshCollider3D::LocalShape() const {
    Shape3D s;
    s.kind = Shape3D::Kind::Mesh;
    s.center = center;
    s.vertices = vertices;
    s.indices.reserve(triangles.size());
    // Every negative index becomes 4294967295, so an upper-bound check alone can catch it. A plain
    // cast would turn -7 into 4294967289 instead.
    for (int i : triangles) s.indices.push_back(i < 0 ? uint32_t(-1) : uint32_t(i));
    return s;
}

}  // namespace engine
