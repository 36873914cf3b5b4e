// 3D colliders: box, sphere, capsule, convex hull and triangle mesh, in the collider
// object's local space, scaled and placed by its transform, plus a centre offset.
//
// A solid collider belongs to the nearest enabled Body3D on its object or above it and
// makes part of that body's shape; without one it is a fixed, body-less collider (moving
// it by code moves it in the world). A trigger collider reports overlaps and never
// pushes; it follows its body, if it has one. Disabling the component, or deactivating
// its object, takes it out of the world; coming back puts it at the current transform.
// Mesh colliders are for body-less colliders and kinematic bodies: on a dynamic body a
// mesh collides as its convex hull.
//
//   auto box = o->AddComponent<BoxCollider3D>();
//   box->size = {3, 3, 0.6f};
//   box->SetTrigger(true);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Types.h"
#include "engine/physics3d/PhysicsMaterial3D.h"

namespace engine {

class Body3D;
namespace physics3d {
class World3D;
struct ColliderData;
}  // namespace physics3d

// A collider's shape in its own local space, before the transform's scale.
struct Shape3D {
    enum class Kind { Box, Sphere, Capsule, Convex, Mesh } kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};          // box
    float radius = 0.5f;   // sphere, capsule
    float height = 2;      // capsule, end to end
    int axis = 1;          // capsule: 0 x, 1 y, 2 z
    std::vector<Vec3> vertices;    // convex, mesh
    std::vector<uint32_t> indices;  // mesh triangles
    bool operator==(const Shape3D&) const = default;
};

class Collider3D : public Component {
public:
    Collider3D();
    ~Collider3D() override;

    // ---- scene data ----
    bool isTrigger = false;
    Vec3 center{0};
    std::shared_ptr<PhysicsMaterial3D> material;  // none: friction 0.5, bounciness 0

    static void Describe(TypeBuilder<Collider3D>& t);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    void SetCenter(const Vec3& c);
    void SetMaterial(std::shared_ptr<PhysicsMaterial3D> m);
    // The body this collider belongs to (none when body-less or out of the world).
    Ref<Body3D> AttachedBody() const;
    bool InWorld() const;
    // World-space bounds at the current transform.
    Bounds WorldBounds() const;
    // Whether a world point lies inside (a mesh only when it is closed).
    bool ContainsPoint(const Vec3& point) const;

    virtual Shape3D LocalShape() const = 0;

    void EngineEnable() override;
    void EngineDisable() override;

protected:
    void ShapeChanged();

private:
    friend class physics3d::World3D;
    std::unique_ptr<physics3d::ColliderData> data_;
};

class BoxCollider3D : public Collider3D {
public:
    Vec3 size{1, 1, 1};
    static void Describe(TypeBuilder<BoxCollider3D>& t);
    void SetSize(const Vec3& s);
    Shape3D LocalShape() const override;
};

class SphereCollider3D : public Collider3D {
public:
    float radius = 0.5f;
    static void Describe(TypeBuilder<SphereCollider3D>& t);
    void SetRadius(float r);
    Shape3D LocalShape() const override;
};

// A capsule along one local axis; `height` is the whole length, caps included.
class CapsuleCollider3D : public Collider3D {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0 x, 1 y, 2 z
    static void Describe(TypeBuilder<CapsuleCollider3D>& t);
    Shape3D LocalShape() const override;
};

// The convex hull of a point set (a model's vertices).
class ConvexCollider3D : public Collider3D {
public:
    std::vector<Vec3> points;
    static void Describe(TypeBuilder<ConvexCollider3D>& t);
    void SetPoints(std::vector<Vec3> p);
    Shape3D LocalShape() const override;
};

// A triangle mesh: vertices and three indices per triangle.
class MeshCollider3D : public Collider3D {
public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    static void Describe(TypeBuilder<MeshCollider3D>& t);
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    Shape3D LocalShape() const override;
};

}  // namespace engine
