/*
 * Describes box, circle and polygon colliders as local outlines and answers point and bounds
 * questions from their fixtures. Setters store a value and mark the shape dirty; the rebuild waits
 * for the next step or query. OverlapPoint and Bounds therefore sync the world before they read
 * fixtures_. HasShape compares an outline with the current settings, and must agree with what
 * LocalShape would produce.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics2d/World2D.h"

namespace engine {

using physics2d::World2D;

static uint64_t NextColliderSerial() {
    static uint64_t next = 1;
    return next++;
}

Collider2D::Collider2D() { core_.serial = NextColliderSerial(); }

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Field("isTrigger", &Collider2D::isTrigger);
    t.Field("offset", &Collider2D::offset);
    t.Field("material", &Collider2D::material);
    t.Field("density", &Collider2D::density);
    t.Method("SetTrigger", &Collider2D::SetTrigger);
}

void Collider2D::EngineEnable() { World2D::Get().AddCollider(*this); }
void Collider2D::EngineDisable() { World2D::Get().RemoveCollider(*this); }

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(const Vec2& o) {
    offset = o;
    ShapeChanged();
}

// Only replacing the pointer marks the shape here; editing values inside a shared material does
// not pass through this setter.
void Collider2D::SetMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material = std::move(m);
    ShapeChanged();
}

// Being registered is not enough, since an unusable shape leaves no fixtures. This does not sync,
// so it answers from the fixtures as they stand.
bool Collider2D::InWorld() const { return core_.registered && !fixtures_.empty(); }

bool Collider2D::OverlapPoint(const Vec2& point) const {
    if (!core_.registered) return false;
    // Must come before the loop, because syncing may rebuild the fixtures being walked. A split
    // polygon has several, and a hit in one is enough.
    World2D::Get().Sync(false);
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

Rect Collider2D::Bounds() const {
    if (core_.registered) World2D::Get().Sync(false);
    // Without fixtures the result is a zero-size rectangle at the object's position, with the
    // offset left out.
    if (fixtures_.empty()) {
        Vec3 p = transform().Position();
        return {p.x, p.y, 0, 0};
    }
    b2AABB box;
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        b2AABB b;
        f->GetShape()->ComputeAABB(&b, f->GetBody()->GetTransform(), 0);
        // A default b2AABB holds no meaningful values, so the first box starts the union instead
        // of being combined with it.
        if (first) box = b;
        else box.Combine(b);
        first = false;
    }
    // Converts corners to a corner and a size: (1, 2) and (4, 6) become {1, 2, 3, 4}.
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

// ---- shapes ----

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) { t.Field("size", &BoxCollider2D::size); }

void BoxCollider2D::SetSize(const Vec2& s) {
    size = s;
    ShapeChanged();
}

Shape2D BoxCollider2D::LocalShape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Polygon;
    // The absolute value makes a negative size give the same box. Size {2, 1} with offset {1, 0}
    // spans (0, -0.5) to (2, 0.5).
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    s.points = {offset + Vec2(-hx, -hy), offset + Vec2(hx, -hy), offset + Vec2(hx, hy), offset + Vec2(-hx, hy)};
    return s;
}

// Two opposite corners determine an axis-aligned box, so the other two are not compared. The
// comparison is exact, so the arithmetic has to stay identical to LocalShape's.
bool BoxCollider2D::HasShape(const Shape2D& s) const {
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    return s.kind == Shape2D::Kind::Polygon && s.points.size() == 4 && s.points[0] == offset + Vec2(-hx, -hy) &&
           s.points[2] == offset + Vec2(hx, hy);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) { t.Field("radius", &CircleCollider2D::radius); }

void CircleCollider2D::SetRadius(float r) {
    radius = r;
    ShapeChanged();
}

Shape2D CircleCollider2D::LocalShape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = offset;
    s.radius = radius;
    return s;
}

bool CircleCollider2D::HasShape(const Shape2D& s) const {
    return s.kind == Shape2D::Kind::Circle && s.center == offset && s.radius == radius && s.points.empty();
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> p) {
    points = std::move(p);
    ShapeChanged();
}

// Keeps the points' order and does not check their number or winding. With no HasShape override
// here, the base class builds this outline for each comparison.
Shape2D PolygonCollider2D::LocalShape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Polygon;
    s.points.reserve(points.size());
    for (const Vec2& p : points) s.points.push_back(p + offset);
    return s;
}

}  // namespace engine
