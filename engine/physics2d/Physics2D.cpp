/*
 * Forwards the module's free functions to the 2D world and joins that world to the engine's type
 * registry, asset loaders and frame loop. Single-result queries pass false as the last argument
 * and take the front of the returned list, while the All variants pass true and return the list
 * whole. Query and layer settings live in the world, so a change affects all later callers until
 * it is changed again or reset.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/physics/MaterialFile.h"
#include "engine/physics2d/World2D.h"

namespace engine {

using physics2d::World2D;

// Goes through the collider rather than the body, so a hit on a child's collider gives the child,
// not the body's object.
Object& RaycastHit2D::object() const { return collider->object(); }

namespace Physics2D {

void Install() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a repeated call cannot add the reset hook, the types or the
    // step a second time.
    done = true;
    // A new owning subsystem starts with a clean layer matrix and query settings.
    AddEngineWideResetHook([] { ResetSettings(); });
    {
        // The owner scope lasts until the closing brace, so it covers the type registrations but
        // not the loader or the system below.
        auto scope = Types().Owner(kOwnerEngine);
        Types().Add<Body2D>("Body2D");
        Types().Add<Collider2D>("Collider2D");
        Types().Add<BoxCollider2D, Collider2D>("BoxCollider2D");
        Types().Add<CircleCollider2D, Collider2D>("CircleCollider2D");
        Types().Add<PolygonCollider2D, Collider2D>("PolygonCollider2D");
    }
    Assets::RegisterLoader(typeid(PhysicsMaterial2D),
                           {"resources", {".physmat2d"}, physics::LoadMaterialFile<PhysicsMaterial2D>});
    World2D::Get();
    // The step fetches the world on each run instead of holding a reference to it.
    Systems::Add(Stage::Physics, 10, "physics2d", [] { World2D::Get().Step(); });
}

RaycastHit2D Raycast(const Vec2& origin, const Vec2& direction, float distance, int layerMask) {
    auto hits = World2D::Get().Ray(origin, direction, distance, layerMask, false);
    // No hit gives a default RaycastHit2D, which tests false because its collider is absent.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> RaycastAll(const Vec2& origin, const Vec2& direction, float distance, int layerMask) {
    return World2D::Get().Ray(origin, direction, distance, layerMask, true);
}

RaycastHit2D Linecast(const Vec2& a, const Vec2& b, int layerMask) {
    Vec2 d = b - a;
    // The direction is not normalized, so the length is passed separately: from (0, 0) to (3, 4)
    // the ray covers 5 units and ends at b. When a equals b the direction is zero, and the ray
    // tests that single point.
    return Raycast(a, d, glm::length(d), layerMask);
}

RaycastHit2D CircleCast(const Vec2& origin, float radius, const Vec2& direction, float distance, int layerMask) {
    auto hits = World2D::Get().CircleSweep(origin, radius, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> CircleCastAll(const Vec2& origin, float radius, const Vec2& direction, float distance,
                                        int layerMask) {
    return World2D::Get().CircleSweep(origin, radius, direction, distance, layerMask, true);
}

Ref<Collider2D> OverlapCircle(const Vec2& center, float radius, int layerMask) {
    auto found = World2D::Get().CircleOverlap(center, radius, layerMask, false);
    // Nothing found gives an empty Ref, so callers need to test it before use.
    return found.empty() ? Ref<Collider2D>() : found.front();
}

std::vector<Ref<Collider2D>> OverlapCircleAll(const Vec2& center, float radius, int layerMask) {
    return World2D::Get().CircleOverlap(center, radius, layerMask, true);
}

Ref<Collider2D> OverlapPoint(const Vec2& point, int layerMask) {
    auto found = World2D::Get().PointOverlap(point, layerMask, false);
    return found.empty() ? Ref<Collider2D>() : found.front();
}

std::vector<Ref<Collider2D>> OverlapPointAll(const Vec2& point, int layerMask) {
    return World2D::Get().PointOverlap(point, layerMask, true);
}

bool QueriesHitTriggers() { return World2D::Get().queriesHitTriggers; }
void SetQueriesHitTriggers(bool on) { World2D::Get().queriesHitTriggers = on; }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world stores whether layers collide, the opposite of this parameter: ignoring 8 and 9
    // stores false for that pair. The getter below negates it back.
    World2D::Get().SetLayersCollide(layerA, layerB, !ignore);
}
bool GetIgnoreLayerCollision(int layerA, int layerB) { return !World2D::Get().LayersCollide(layerA, layerB); }
void ResetSettings() { World2D::Get().ResetSettings(); }
// Useful before reading values that do not sync themselves, such as Body2D::WorldCenterOfMass
// after a transform was moved.
void SyncTransforms() { World2D::Get().Sync(false); }

}  // namespace Physics2D
}  // namespace engine
