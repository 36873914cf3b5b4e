#include "engine/physics3d/Physics3D.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/physics3d/World3D.h"

namespace engine {

using physics3d::World3D;

Object& RaycastHit3D::object() const { return collider->object(); }

static std::shared_ptr<Asset> LoadMaterial3D(const std::string& file, const std::string&, int) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) {
        Log::Error("physics material " + file + " is not a JSON object");
        return nullptr;
    }
    auto m = std::make_shared<PhysicsMaterial3D>();
    if (j.contains("friction") && j["friction"].is_number()) m->friction = j["friction"].get<float>();
    if (j.contains("bounciness") && j["bounciness"].is_number()) m->bounciness = j["bounciness"].get<float>();
    return m;
}

namespace Physics3D {

void Install() {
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
    Assets::RegisterLoader(typeid(PhysicsMaterial3D), {"resources", {".physmat"}, LoadMaterial3D});
    World3D::Get();
    Systems::Add(Stage::Physics, 20, "physics3d", [] { World3D::Get().Step(); });
}

RaycastHit3D Raycast(const Vec3& origin, const Vec3& direction, float distance, int layerMask) {
    auto hits = World3D::Get().Ray(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit3D{} : hits.front();
}

std::vector<RaycastHit3D> RaycastAll(const Vec3& origin, const Vec3& direction, float distance, int layerMask) {
    return World3D::Get().Ray(origin, direction, distance, layerMask, true);
}

bool QueriesHitTriggers() { return World3D::Get().queriesHitTriggers; }
void SetQueriesHitTriggers(bool on) { World3D::Get().queriesHitTriggers = on; }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World3D::Get().SetLayersCollide(layerA, layerB, !ignore);
}
bool GetIgnoreLayerCollision(int layerA, int layerB) { return !World3D::Get().LayersCollide(layerA, layerB); }
void ResetSettings() { World3D::Get().ResetSettings(); }
void SyncTransforms() { World3D::Get().Sync(false); }

}  // namespace Physics3D
}  // namespace engine
