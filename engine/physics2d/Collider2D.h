// 2D colliders: a box, a circle or a convex or concave polygon, in the collider
// object's local x/y plane, scaled and placed by its transform, plus an offset.
//
// A collider belongs to the nearest enabled Body2D on its object or above it; without
// one it is a fixed, body-less collider. A trigger collider reports overlaps instead of
// colliding. Disabling the component, or deactivating its object, takes it out of the
// world; coming back puts it at the current transform (and an overlap present then
// raises an enter).
//
//   auto box = o->AddComponent<BoxCollider2D>();
//   box->size = {2, 1};
//   box->SetTrigger(true);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Types.h"
#include "engine/physics/ColliderCore.h"
#include "engine/physics2d/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body2D;
namespace physics2d { class World2D; }

// A collider's outline in its own local space (offset applied), before the transform.
struct Shape2D {
    enum class Kind { Circle, Polygon } kind = Kind::Polygon;
    Vec2 center{0};
    float radius = 0;
    std::vector<Vec2> points;  // a polygon's outline, in order (either winding)
    bool operator==(const Shape2D&) const = default;
};

class Collider2D : public Component {
public:
    Collider2D();

    // ---- scene data ----
    bool isTrigger = false;
    Vec2 offset{0};
    std::shared_ptr<PhysicsMaterial2D> material;  // none: friction 0.4, bounciness 0
    float density = 1;  // spreads the body's mass over its colliders

    static void Describe(TypeBuilder<Collider2D>& t);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    void SetOffset(const Vec2& o);
    void SetMaterial(std::shared_ptr<PhysicsMaterial2D> m);
    // The body this collider belongs to (none when body-less or out of the world).
    Ref<Body2D> AttachedBody() const { return core_.attached; }
    // In the world (enabled and active) with a usable shape.
    bool InWorld() const;
    // Whether a world point lies inside the collider, at its current transform.
    bool OverlapPoint(const Vec2& point) const;
    // World-space bounds at the current transform.
    Rect Bounds() const;

    virtual Shape2D LocalShape() const = 0;
    // Whether LocalShape() would give `shape` (without building one).
    virtual bool HasShape(const Shape2D& shape) const { return LocalShape() == shape; }

    void EngineEnable() override;
    void EngineDisable() override;

protected:
    // Marks the shape for rebuilding at the next step or query.
    void ShapeChanged() { core_.shapeDirty = true; }

private:
    friend class physics2d::World2D;
    friend class Body2D;
    physics::ColliderCore<Body2D> core_;
    b2Body* host_ = nullptr;     // the library body the fixtures sit on
    b2Body* ownBody_ = nullptr;  // a static body of its own when body-less
    std::vector<b2Fixture*> fixtures_;
    float rel_[6] = {0, 0, 0, 0, 0, 0};  // local -> host frame when the fixtures were built
    Shape2D built_;
    float builtDensity_ = 0, builtFriction_ = 0, builtBounciness_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    static void Describe(TypeBuilder<BoxCollider2D>& t);
    void SetSize(const Vec2& s);
    Shape2D LocalShape() const override;
    bool HasShape(const Shape2D& shape) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    static void Describe(TypeBuilder<CircleCollider2D>& t);
    void SetRadius(float r);
    Shape2D LocalShape() const override;
    bool HasShape(const Shape2D& shape) const override;
};

// Any simple polygon; convex outlines of up to 8 points are one shape, others are
// split into triangles (the split is invisible to contacts, triggers and queries).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static void Describe(TypeBuilder<PolygonCollider2D>& t);
    void SetPoints(std::vector<Vec2> p);
    Shape2D LocalShape() const override;
};

}  // namespace engine
