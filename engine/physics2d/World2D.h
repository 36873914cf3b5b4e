// The 2D world behind the components (module-internal; includes Box2D).
//
// Box2D does what it does well: bodies, fixtures, the step, contacts between solid
// shapes, ray casts and overlap tests. The engine adds what it lacks:
// - bodies and fixtures are created lazily, at the next step or query, so components can
//   be enabled in any order; they are removed at once when a component leaves;
// - transforms moved by code are written into the world before each step and query
//   (only the colliders and bodies whose transform version changed);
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

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactEvents.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine::physics2d {

// Beyond this, an "unlimited" cast stops.
constexpr float kUnlimited = 1e5f;

using physics::PairKey;
using physics::PairKeyHash;
using physics::EventKind;

struct PairState {
    PairKey key;
    Ref<Collider2D> a, b;  // a has the lower serial
    bool trigger = false;
    bool fresh = true;   // entered this step
    bool seen = false;   // touching in this step
    std::vector<b2Contact*> contacts;  // this step's library contacts (solid pairs)
};

using Event = physics::ContactEvent<Collision2D>;

class World2D : public b2ContactFilter, public b2ContactListener {
public:
    static World2D& Get();
    b2World& Library() { return *world_; }

    void AddBody(Body2D& b);
    void RemoveBody(Body2D& b);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    // Applies a body's fields (kind, mass, damping, constraints...) to its library body.
    void Refresh(Body2D& b);
    void ApplyMass(Body2D& b);

    // Creates what is missing and writes moved transforms into the world. The full
    // form (before a step) also notices direct writes to shape and body fields.
    void Sync(bool full);
    // One physics step of the frame loop: sync, step, copy back, triggers, callbacks.
    void Step();

    Collider2D* ColliderOf(const b2Fixture* f) const;
    bool LayersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    void ResetSettings();
    bool queriesHitTriggers = true;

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

private:
    World2D();
    static Ref<Body2D> FindBody(const Collider2D& c);
    void CreateBody(Body2D& b);
    void ApplyProperties(Body2D& b);
    void SyncBody(Body2D& b);
    void SyncCollider(Collider2D& c, bool full);
    void Rebuild(Collider2D& c, Body2D* body, const float rel[6]);
    void DestroyFixtures(Collider2D& c);
    void Detach(Collider2D& c);
    void WakeAround(const b2AABB& box);
    void CopyBack();
    void CollectPairs();
    void Touch(Collider2D& x, Collider2D& y, bool trigger, b2Contact* contact);
    void QueueEvents(const PairKey& key, const PairState& p, EventKind kind, bool inStep);
    void ContactData(const PairState& p, std::vector<ContactPoint2D>& points, Vec2& relativeVelocity) const;
    // Whether anything on the collider's object or its body's object listens (once per step).
    bool Heard(Collider2D& c, bool inStep);
    void QueueExitsOf(Collider2D& c);
    void Deliver();
    void DeliverOne(const Event& e);
    bool Visible(const Collider2D& c, int mask) const;
    static void SortHits(std::vector<RaycastHit2D>& hits, bool all);

    std::unique_ptr<b2World> world_;
    std::vector<Ref<Body2D>> bodies_;
    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Ref<Collider2D>> handles_;  // fixture user data: an index into this table
    std::vector<uint32_t> freeHandles_;
    bool attachDirty_ = true;
    bool refilterAll_ = false;
    uint32_t matrix_[32];
    // The touching pairs, and where each sits in the list.
    std::vector<PairState> pairs_;
    std::unordered_map<PairKey, uint32_t, PairKeyHash> pairIndex_;
    void ErasePair(size_t i);
    std::unordered_map<const b2Contact*, b2Vec2> firstTouch_;
    std::vector<Event> events_;   // this step's
    std::vector<Event> pending_;  // exits of colliders that left, and the like
    uint64_t stepCount_ = 1;  // stamps of the listener check (0: never checked)
};

// Whether an object has a component that listens to 2D contacts (cached per type).
bool HasContactListener2D(const Object& o);
bool IsContactListener2D(const Component& c);

// Pose of a transform in the x/y plane: position and the angle of its x axis.
void FramePose(const Transform& t, b2Vec2& position, float& angleRadians);

}  // namespace engine::physics2d
