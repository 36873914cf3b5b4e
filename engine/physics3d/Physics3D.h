// Front door of the 3D physics module (Bullet underneath): bodies, colliders, joints,
// contact and trigger callbacks, the layer collision matrix and the ray queries.
//
//   auto hit = Physics3D::Raycast(origin, {0, -1, 0}, 10.0f);
//   if (hit && hit.object().Name().find("GUIButton") != std::string::npos) ...
//   auto picked = Physics3D::Raycast(ray.origin, ray.direction);   // picking
//
// Queries see every collider at its current transform (anything moved since the last
// step is written into the world first) and see triggers unless told otherwise. A ray
// does not report a collider that contains its origin. Layer masks have bit n set for
// layer n.
#pragma once

#include <vector>

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/ContactListener3D.h"
#include "engine/physics3d/Joint3D.h"
#include "engine/physics3d/PhysicsMaterial3D.h"

namespace engine {

struct RaycastHit3D {
    Ref<Collider3D> collider;
    Ref<Body3D> body;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    bool isTrigger = false;
    explicit operator bool() const { return bool(collider); }
    // The hit collider's object (throws MissingObject when there is no hit).
    Object& object() const;
};

namespace Physics3D {

constexpr int kAllLayers = -1;

// Joins the frame loop and registers the module's types (once).
void Install();

// The nearest collider along a ray of `distance` units (unlimited by default).
RaycastHit3D Raycast(const Vec3& origin, const Vec3& direction, float distance = INFINITY, int layerMask = kAllLayers);
// Every hit, nearest first, one per collider.
std::vector<RaycastHit3D> RaycastAll(const Vec3& origin, const Vec3& direction, float distance = INFINITY,
                                     int layerMask = kAllLayers);

bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool on);

void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
// Every layer pair collides again; queries hit triggers.
void ResetSettings();

// Writes every collider and body moved since the last step into the world.
void SyncTransforms();

}  // namespace Physics3D
}  // namespace engine
