// Front door of the 2D physics module (Box2D underneath): bodies, colliders, contact
// and trigger callbacks, the layer collision matrix and the queries.
//
//   auto hit = Physics2D::Raycast(origin, {0, -1}, 0.05f, pieceMask);
//   if (hit) hit.collider->object().Name();
//   Ref<Collider2D> under = Physics2D::OverlapPoint(worldPoint);   // picking
//   Physics2D::IgnoreLayerCollision(8, 9);
//
// Queries see every collider at its current transform (anything moved since the last
// step is written into the world first) and see triggers unless told otherwise. A ray
// does not report a collider that contains its origin; a ray with a zero direction
// tests the origin point itself. Layer masks have bit n set for layer n.
#pragma once

#include <vector>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"

namespace engine {

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Body2D> body;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
    float fraction = 0;  // distance / the cast's length
    explicit operator bool() const { return bool(collider); }
    // The hit collider's object (throws MissingObject when there is no hit).
    Object& object() const;
};

namespace Physics2D {

constexpr int kAllLayers = -1;

// Joins the frame loop and registers the module's types (once).
void Install();

// A ray of `distance` units (unlimited by default) from `origin` along `direction`.
RaycastHit2D Raycast(const Vec2& origin, const Vec2& direction, float distance = INFINITY, int layerMask = kAllLayers);
// Every hit, nearest first, one per collider.
std::vector<RaycastHit2D> RaycastAll(const Vec2& origin, const Vec2& direction, float distance = INFINITY,
                                     int layerMask = kAllLayers);
// The first collider on the segment from a to b.
RaycastHit2D Linecast(const Vec2& a, const Vec2& b, int layerMask = kAllLayers);
// A circle swept from `origin`; a collider overlapping it at the start is a hit at distance 0.
RaycastHit2D CircleCast(const Vec2& origin, float radius, const Vec2& direction, float distance = INFINITY,
                        int layerMask = kAllLayers);
std::vector<RaycastHit2D> CircleCastAll(const Vec2& origin, float radius, const Vec2& direction,
                                        float distance = INFINITY, int layerMask = kAllLayers);
Ref<Collider2D> OverlapCircle(const Vec2& center, float radius, int layerMask = kAllLayers);
std::vector<Ref<Collider2D>> OverlapCircleAll(const Vec2& center, float radius, int layerMask = kAllLayers);
// The collider under a world point (the first in creation order when several are).
Ref<Collider2D> OverlapPoint(const Vec2& point, int layerMask = kAllLayers);
std::vector<Ref<Collider2D>> OverlapPointAll(const Vec2& point, int layerMask = kAllLayers);

// Whether queries report trigger colliders (default true).
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool on);

// The collision matrix: whether colliders on two layers collide and report to each other
// (contacts and triggers). Queries use their own layer masks.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
// Every layer pair collides again; queries hit triggers.
void ResetSettings();

// Writes every collider and body moved since the last step into the world.
void SyncTransforms();

}  // namespace Physics2D
}  // namespace engine
