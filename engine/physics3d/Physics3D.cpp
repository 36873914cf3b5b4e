/*
 * Connects the physics world to the rest of the engine: registers the component types, the
 * material loader and the frame step, and forwards queries and settings. Most calls go through
 * World3D::Get, which makes the world on first use; the frame step and ResetSettings ask Exists
 * first, so neither of them creates one.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/physics/MaterialFile.h"
#include "engine/physics3d/World3D.h"

namespace engine {

using physics3d::World3D;

Object& RaycastHit3D::object() const { return collider->object(); }

namespace Physics3D {

void Install() {
    // The flag makes a repeated call harmless: types, loader, reset hook and frame step are added
    // once per process.
    static bool done = false;
    if (done) return;
    done = true;
    // A new owning subsystem starts with a clean layer matrix and query settings.
    AddEngineWideResetHook([] { ResetSettings(); });
    {
        auto scope = Types().Owner(kOwnerEngine);
        Types().Add<Body3D>("Body3D");
        Types().Add<Collider3D>("Collider3D");
        Types().Add<BoxCollider3D, Collider3D>("BoxCollider3D");
        Types().Add<SphereCollider3D, Collider3D>("SphereCollider3D");
        Types().Add<CapsuleCollider3D, Collider3D>("CapsuleCollider3D");
        Types().Add<ConvexCollider3D, Collider3D>("ConvexCollider3D");
        Types().Add<MeshCollider3D, Collider3D>("MeshCollider3D");
        Types().Add<Joint3D>("Joint3D");
        Types().Add<BallJoint3D, Joint3D>("BallJoint3D");
        Types().Add<HingeJoint3D, Joint3D>("HingeJoint3D");
    }
    Assets::RegisterLoader(typeid(PhysicsMaterial3D),
                           {"resources", {".physmat"}, physics::LoadMaterialFile<PhysicsMaterial3D>});
    // The Bullet world is made when something first needs it (a 3D body, collider or
    // query): 2D scenes never pay for it.
    Systems::Add(Stage::Physics, 20, "physics3d", [] {
        if (World3D::Exists()) World3D::Get().Step();
    });
}

RaycastHit3D Raycast(const Vec3& origin, const Vec3& direction, float distance, int layerMask) {
    // The list comes back sorted by distance, so its front is the nearest hit. It is empty for a
    // miss, and also for a zero direction or a distance of 0 or less; the default hit returned
    // then tests as false.
    auto hits = World3D::Get().Ray(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit3D{} : hits.front();
}

std::vector<RaycastHit3D> RaycastAll(const Vec3& origin, const Vec3& direction, float distance, int layerMask) {
    return World3D::Get().Ray(origin, direction, distance, layerMask, true);
}

bool QueriesHitTriggers() { return World3D::Get().queriesHitTriggers; }
// Takes effect with the next query. Unlike ResetSettings, this makes the world when there is none
// yet, because the setting is stored in it.
void SetQueriesHitTriggers(bool on) { World3D::Get().queriesHitTriggers = on; }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World3D::Get().SetLayersCollide(layerA, layerB, !ignore);
}
bool GetIgnoreLayerCollision(int layerA, int layerB) { return !World3D::Get().LayersCollide(layerA, layerB); }
void ResetSettings() {
    if (World3D::Exists()) World3D::Get().ResetSettings();  // a new world starts with them
}
void SyncTransforms() { World3D::Get().Sync(false); }

}  // namespace Physics3D
}  // namespace engine
