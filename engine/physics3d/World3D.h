// The 3D world behind the components (module-internal; includes Bullet).
//
// Bullet does the simulation, the narrow phase, ray tests and contact tests. The engine
// adds what it lacks:
// - lazy creation at the next step or query (components may be enabled in any order),
//   removal at once when a component leaves;
// - one rigid body per Body3D whose shape is a compound of its solid colliders, with
//   the centre of mass and inertia recomputed from the children (principal axes) on
//   every change, the child transforms re-based on it; Bullet compounds keep their
//   origin as the centre of mass otherwise;
// - triggers as collision objects of their own that never take part in the solver;
//   the engine's own pass tests each against the world (contactTest), whatever the body
//   kinds, because Bullet filters static and kinematic pairs and skips inactive ones;
// - one set of touching pairs per step, keyed by collider: enter, stay and exit come
//   from its difference with the last step's;
// - queued delivery after the step;
// - rays that do not report a collider containing their origin.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/WorldSkeleton.h"
#include "engine/physics3d/Physics3D.h"

namespace engine::physics3d {

constexpr float kUnlimited = 1e5f;
// Manifold points nearer than this count as touching.
constexpr float kTouchDistance = 0.01f;

// What a library collision object stands for (its user pointer).
struct ObjectInfo {
    bool isBody = false;
    uint32_t handle = 0;    // in the world's body or collider table
    bool trigger = false;
    bool dynamic = false;
    bool hasBody = false;   // a collider riding on a body
    uint32_t layers = 0;    // one bit per layer among its colliders
    uint64_t serial = 0;    // a collider's serial (for trigger pairs)
};

// A built, scaled shape and what it needs to live.
struct ShapeData {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    bool closedMesh = false;  // a triangle mesh whose every edge joins two triangles
    float volume = 0;
    void Reset() {
        shape.reset();
        mesh.reset();
        closedMesh = false;
        volume = 0;
    }
};

struct ColliderData : physics::ColliderCore<Body3D> {
    bool solidOnBody = false;    // part of the attached body's shape
    Shape3D built;
    bool builtAsHull = false;    // a mesh built as its hull for a dynamic body
    float builtFriction = 0, builtBounciness = 0;
    Vec3 builtScale{1};
    Vec3 relPosition{0};         // shape frame in the body's object frame (solids on a body)
    Quat relRotation{1, 0, 0, 0};
    ShapeData shape;
    std::unique_ptr<btCollisionObject> object;  // its own object: body-less or trigger
    ObjectInfo info;
    int childIndex = -1;                     // in its body's shape
    btTransform childTransform = btTransform::getIdentity();  // in the body's centre-of-mass frame
};

struct BodyData {
    bool registered = false;
    uint32_t handle = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    btTransform principal = btTransform::getIdentity();  // object frame -> centre-of-mass frame
    btVector3 inertia{0, 0, 0};
    std::vector<Ref<Collider3D>> solids;  // in child order
    std::vector<Ref<Collider3D>> triggers;
    bool shapeDirty = true;
    bool inWorld = false;
    uint64_t syncedVersion = 0;
    btTransform lastWritten = btTransform::getIdentity();
    ObjectInfo info;
    // Values applied to the library body, to notice direct writes to the fields.
    bool appliedKinematic = false, appliedGravity = true;
    float appliedMass = 0, appliedDrag = -1, appliedAngularDrag = -1;
    uint32_t appliedConstraints = 0;
    bool appliedContinuous = false;
    // Kept while the body is not in the world.
    Vec3 pendingVelocity{0}, pendingAngularVelocity{0};
    Vec3 pendingForce{0}, pendingTorque{0}, pendingImpulse{0}, pendingTorqueImpulse{0};
    Vec3 preStepVelocity{0};
};

struct JointData {
    bool registered = false;
    std::unique_ptr<btTypedConstraint> constraint;
    Ref<Body3D> a, b;
    bool dirty = true;
    bool anchorResolved = false;
};

// This step's contact points of a pair and the bodies' relative velocity.
struct PairContacts3D {
    std::vector<ContactPoint3D> points;  // normals point from a to b
    Vec3 relativeVelocity{0};            // b's minus a's
};

struct Traits3D {
    using Collider = Collider3D;
    using Body = Body3D;
    using Listener = ContactListener3D;
    using Collision = Collision3D;
    using PairExtra = PairContacts3D;
};

class World3D : public physics::WorldSkeleton<World3D, Traits3D>, public btOverlapFilterCallback {
public:
    // The world, made at the first call (a run with no 3D physics never makes it).
    static World3D& Get();
    static bool Exists();
    btDiscreteDynamicsWorld& Library() { return *world_; }

    void AddBody(Body3D& b);
    void RemoveBody(Body3D& b);
    void AddJoint(Joint3D& j);
    void RemoveJoint(Joint3D& j);
    void MarkJoint(Joint3D& j);
    // Applies a body's fields (kind, gravity, mass, drag, constraints) at once.
    void Refresh(Body3D& b);

    Collider3D* ColliderAt(const btCollisionObject* o, int childIndex) const;
    Body3D* BodyOf(const btCollisionObject* o) const;
    bool Contains(Collider3D& c, const Vec3& point);
    Bounds WorldBounds(Collider3D& c);
    std::vector<RaycastHit3D> Ray(const Vec3& origin, const Vec3& direction, float distance, int mask, bool all);

    bool AnyLayersCollide(uint32_t a, uint32_t b) const { return matrix_.AnyCollide(a, b); }
    void SetLayersCollide(int a, int b, bool collide);
    void ResetSettings();

    // btOverlapFilterCallback: solid pairs with a dynamic side, by the layer matrix;
    // triggers never make library pairs (the trigger pass handles them).
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    friend class physics::WorldSkeleton<World3D, Traits3D>;
    World3D();
    void StartAfreshIfEmpty();
    ~World3D() override;
    static physics::ColliderCore<Body3D>& Core(Collider3D& c) { return *c.data_; }
    static const physics::ColliderCore<Body3D>& Core(const Collider3D& c) { return *c.data_; }
    static bool Registered(const Body3D& b) { return b.data_->registered; }
    static bool HasShape(const Collider3D& c) { return c.data_->shape.shape != nullptr; }
    static const physics::ListenerCalls<Traits3D>& Calls();

    // ---- the phases of Sync and Step ----
    void BeforeSync();
    void PrepareBody(Body3D& b);
    void SyncCollider(Collider3D& c, bool full);
    void FinishBody(Body3D& b);
    void AfterSync();
    void BeforeStep();
    void StepLibrary();
    void CopyBack();
    void CollectLibraryPairs();
    void TriggerPass();
    void ContactsOf(const PairT& p, std::vector<ContactPoint3D>& points, Vec3& relativeVelocity) const;
    void ReleaseCollider(Collider3D& c);

    void CreateBody(Body3D& b);
    void ApplyProperties(Body3D& b);
    void TakeOut(Body3D& b);
    void RebuildBody(Body3D& b);
    void SyncBodyPose(Body3D& b);
    bool BuildShape(Collider3D& c, const Vec3& scale, bool hull);
    void PlaceOwnObject(Collider3D& c);
    void DropOwnObject(Collider3D& c);
    void LeaveBody(Collider3D& c);
    void DropJointsOf(Body3D& b);
    void Form(Joint3D& j);
    void WakeAround(const btVector3& mn, const btVector3& mx);
    btTransform ShapeTransform(const Collider3D& c) const;
    void Touch(Collider3D& x, Collider3D& y, bool trigger, const btPersistentManifold* m, bool xIsBody0);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    Vec3 gravity_{0, 0, 0};
    std::vector<Ref<Joint3D>> joints_;
    physics::HandleTable<Body3D> bodyHandles_;
};

// Whether an object has a component that listens to 3D contacts (cached per type).
bool HasContactListener3D(const Object& o);
bool IsContactListener3D(const Component& c);

}  // namespace engine::physics3d
