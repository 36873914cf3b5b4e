// The 2D world behind the components (module-internal; includes Box2D).
//
// Box2D does what it does well: bodies, fixtures, the step, contacts between solid
// shapes, ray casts and overlap tests. The engine adds what it lacks:
// - bodies and fixtures are created lazily, at the next step or query, so components can
//   be enabled in any order; they are removed at once when a component leaves;
// - transforms moved by code are written into the world before each step and query
//   (only the colliders and bodies whose transform version changed);
// - a step does work only for what changed: a body whose fields, transform, mass and
//   pending forces are as last applied costs one comparison in the sync, and only bodies
//   the library has awake before or after the step are copied back;
// - its own trigger pass, because Box2D creates no contact unless one body is dynamic:
//   every trigger fixture queries the broad phase and tests candidates with
//   b2TestOverlap, whatever the body kinds;
// - one set of touching pairs per step, keyed by collider, so enter, stay and exit come
//   from its difference with the last step's (rebuilt fixtures cause no spurious events);
// - queued delivery after the step, when Box2D is unlocked and handlers may do anything;
// - frozen position axes (Box2D only locks rotation), held by projection around the step.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/WorldSkeleton.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine::physics2d {

// Beyond this, an "unlimited" cast stops.
constexpr float kUnlimited = 1e5f;

class World2D;

// This step's library contacts of a solid pair.
struct PairContacts2D {
    std::vector<b2Contact*> contacts;
};

struct Traits2D {
    using Collider = Collider2D;
    using Body = Body2D;
    using Listener = ContactListener2D;
    using Collision = Collision2D;
    using PairExtra = PairContacts2D;
};

class World2D : public physics::WorldSkeleton<World2D, Traits2D>, public b2ContactFilter, public b2ContactListener {
public:
    static World2D& Get();
    b2World& Library() { return *world_; }

    void AddBody(Body2D& b);
    void RemoveBody(Body2D& b);
    // Applies a body's fields (kind, mass, damping, constraints...) to its library body.
    void Refresh(Body2D& b);
    void ApplyMass(Body2D& b);

    Collider2D* ColliderOf(const b2Fixture* f) const;
    void SetLayersCollide(int a, int b, bool collide);
    void ResetSettings();

    // ---- queries (each writes moved transforms into the world first) ----
    std::vector<RaycastHit2D> Ray(const Vec2& origin, const Vec2& direction, float distance, int mask, bool all);
    std::vector<RaycastHit2D> CircleSweep(const Vec2& origin, float radius, const Vec2& direction, float distance,
                                          int mask, bool all);
    std::vector<Ref<Collider2D>> CircleOverlap(const Vec2& center, float radius, int mask, bool all);
    std::vector<Ref<Collider2D>> PointOverlap(const Vec2& point, int mask, bool all);

    // b2ContactFilter: sensors never make library contacts (the trigger pass handles
    // them); solid pairs follow the layer matrix.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2ContactListener: the relative velocity at the moment of first touch.
    void BeginContact(b2Contact* contact) override;

    // Every body is prepared, finished and copied back at every step, whether it changed
    // or not (the walk that change tracking must match call for call; for tests).
    bool fullWalk = false;
    // The component behind a library body (none for a body-less collider's own body).
    static Body2D* BodyOf(const b2Body* lb);

private:
    friend class physics::WorldSkeleton<World2D, Traits2D>;
    World2D();
    b2Body* NewLibraryBody(const b2BodyDef& def);
    static physics::ColliderCore<Body2D>& Core(Collider2D& c) { return c.core_; }
    static const physics::ColliderCore<Body2D>& Core(const Collider2D& c) { return c.core_; }
    static bool Registered(const Body2D& b) { return b.registered_; }
    static bool HasShape(const Collider2D& c) { return !c.fixtures_.empty(); }
    static const physics::ListenerCalls<Traits2D>& Calls();

    // ---- the phases of Sync and Step ----
    void SyncPhases(bool full);
    // Nothing to apply: fields, transform, mass and pending forces as last applied.
    bool Unchanged(const Body2D& b) const;
    // The body's mass data (or pending forces) wait for the end of this or the next sync.
    void QueueFinish(Body2D& b);
    void MassChanged(Body2D& b) {
        b.massDirty_ = true;
        QueueFinish(b);
    }
    // Marks every awake, non-static body for the copy-back.
    void MarkAwake();
    void BeforeSync();
    void PrepareBody(Body2D& b);
    void SyncCollider(Collider2D& c, bool full);
    void FinishBody(Body2D& b);
    void AfterSync() {}
    void BeforeStep();
    void StepLibrary();
    void CopyBack();
    void CopyBackBody(Body2D& b);
    void CollectLibraryPairs();
    void TriggerPass();
    // Contact points (normals from a to b) and b's velocity relative to a's.
    void ContactsOf(const PairT& p, std::vector<ContactPoint2D>& points, Vec2& relativeVelocity) const;
    void ReleaseCollider(Collider2D& c);

    void CreateBody(Body2D& b);
    void ApplyProperties(Body2D& b);
    void SyncBody(Body2D& b);
    void Rebuild(Collider2D& c, Body2D* body, const float rel[6]);
    void DestroyFixtures(Collider2D& c);
    void Detach(Collider2D& c);
    void WakeAround(const b2AABB& box);
    void Touch(Collider2D& x, Collider2D& y, bool trigger, b2Contact* contact);

    std::unique_ptr<b2World> world_;
    bool refilterAll_ = false;
    std::vector<Body2D*> finish_;   // bodies queued for FinishBody
    std::vector<uint8_t> awake_;    // by place in bodies_: awake before or after this step
    std::vector<b2Body*> library_;  // by place in bodies_: its library body (none yet)
    bool libraryStale_ = false;     // a body came, left or got its library body
    std::unordered_map<const b2Contact*, b2Vec2> firstTouch_;
};

// Whether an object has a component that listens to 2D contacts (cached per type).
bool HasContactListener2D(const Object& o);
bool IsContactListener2D(const Component& c);

// Pose of a transform in the x/y plane: position and the angle of its x axis.
void FramePose(const Transform& t, b2Vec2& position, float& angleRadians);

}  // namespace engine::physics2d
