/*
 * Mirrors the engine's bodies, colliders and joints into a Bullet world, steps it, and turns its
 * poses, contacts, overlaps and ray hits back into engine terms. Solid colliders become parts of
 * their body's shape, while triggers and body-less colliders get a collision object of their own.
 * Changes mostly just mark things dirty; a sync then rebuilds shapes and bodies and forms joints,
 * which need their bodies in the world. Library objects point at shapes and bodies owned by the
 * components' data, so whatever is about to be replaced or freed has to leave the world first.
 */
#include "engine/physics3d/World3D.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::physics3d {

namespace {

btVector3 BT(const Vec3& v) { return {btScalar(v.x), btScalar(v.y), btScalar(v.z)}; }
Vec3 V3(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
btQuaternion BTQ(const Quat& q) { return {btScalar(q.x), btScalar(q.y), btScalar(q.z), btScalar(q.w)}; }
Quat GQ(const btQuaternion& q) { return MakeQuat(float(q.x()), float(q.y()), float(q.z()), float(q.w())); }

// The pose of an object without its scale.
btTransform FrameOf(const Transform& t) { return btTransform(BTQ(t.Rotation()), BT(t.Position())); }

bool Finite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
           std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w());
}

// Game code can produce non-finite poses; they never reach the library, whose broad
// phase cannot hold them. The last good pose stays.
bool Usable(const btTransform& t, const Object& o) {
    if (Finite(t)) return true;
    // The count is shared by all objects, so at most the first ten bad poses are logged; later
    // ones are still refused, silently.
    static int warned = 0;
    if (warned++ < 10) Log::Warning("ignoring a non-finite pose of " + o.Name() + " in the 3D world");
    return false;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    // The first test compares squared lengths, so 1e-12 stands for a distance of 0.000001 units.
    // The absolute value in the second is needed because a quaternion and its negation are the
    // same rotation.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12 && std::fabs(a.getRotation().dot(b.getRotation())) > 1 - 1e-9;
}

// The tolerance grows with the size of a, since floats get coarser away from zero: near the origin
// it is about 0.000001, at length 1000 about 0.001. A NaN on either side compares false and so
// counts as a difference.
bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-6f * (1 + glm::length(a)); }
bool Near(const Quat& a, const Quat& b) { return std::fabs(glm::dot(a, b)) > 1 - 1e-7f; }

// Packs the six freeze switches into one word, so ApplyProperties can notice a change in any of
// them with a single comparison.
uint32_t FlagsOf(const Body3D& b) {
    return (b.freezePositionX ? FreezePositionX3D : 0u) | (b.freezePositionY ? FreezePositionY3D : 0u) |
           (b.freezePositionZ ? FreezePositionZ3D : 0u) | (b.freezeRotationX ? FreezeRotationX3D : 0u) |
           (b.freezeRotationY ? FreezeRotationY3D : 0u) | (b.freezeRotationZ ? FreezeRotationZ3D : 0u);
}

// Drag per second as the fraction of velocity lost, the way Bullet takes it.
btScalar Damping(float drag) { return drag <= 0 ? 0 : btScalar(1 - std::exp(-drag)); }

const ObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<const ObjectInfo*>(o->getUserPointer()); }

// A collider without a material behaves like one with a default PhysicsMaterial3D, so these two
// fallbacks must stay equal to the defaults declared there.
float Friction(const Collider3D& c) { return c.material ? c.material->friction : 0.5f; }
float Bounciness(const Collider3D& c) { return c.material ? c.material->bounciness : 0.0f; }

// Contacts combine the average friction and the larger bounciness of the two sides.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // For example 0.8 against 0.5 gives 0.65.
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
// With 0.6 against 0 the contact still bounces with 0.6. Bullet's own rule multiplies the two
// sides, which would give 0 here.
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

// Children of one compound never meet; children of two compounds and a child against a
// plain object follow the layer matrix by the children's own colliders.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b);

}  // namespace

// ---------------------------------------------------------------- world

namespace {
// Lets Exists answer without calling Get, which would build the world just to be asked about it.
bool g_worldMade = false;
}

World3D& World3D::Get() {
    // Static objects are destroyed in the reverse order of their construction. Calling these two
    // first lets what they construct outlive w, whose destructor still follows the refs in
    // joints_.
    World::Get();
    detail::Slots();
    static World3D w;
    g_worldMade = true;
    return w;
}

bool World3D::Exists() { return g_worldMade; }

World3D::World3D() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    // With this callback set, Bullet asks needBroadphaseCollision about a possible new pair in
    // place of its own group and mask test.
    world_->getPairCache()->setOverlapFilterCallback(this);
    // Bullet now refreshes the bounds of active objects only. Code here that moves an object by
    // hand therefore has to call updateSingleAabb itself, or the broad phase keeps finding the
    // object at its old place.
    world_->setForceUpdateAllAabbs(false);
    // Overlap is pushed out through a separate velocity that is not kept, so freeing a deeply
    // sunken body does not fling it away.
    world_->getSolverInfo().m_splitImpulse = true;
    world_->getSolverInfo().m_numIterations = 12;
    gravity_ = Settings().gravity3d;
    world_->setGravity(BT(gravity_));
    // These four hooks are globals of the library, shared by every Bullet world in the process
    // rather than set per world. The last two are asked about single children after the broad
    // phase has let their whole objects through.
    gCalculateCombinedFrictionCallback = CombinedFriction;
    gCalculateCombinedRestitutionCallback = CombinedRestitution;
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    ResetSettings();
}

World3D::~World3D() {
    // Constraints and objects go before the world; the world before its parts.
    for (auto& r : joints_)
        if (Joint3D* j = r.Get(); j && j->data_ && j->data_->constraint) {
            // The constraint belongs to the joint's data, not to the world, so it must be taken
            // out while both still exist.
            world_->removeConstraint(j->data_->constraint.get());
            j->data_->constraint.reset();
        }
    // Removal shrinks the array being walked, hence the walk from the end.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
    world_.reset();
}

// Must be called just before an object is added. After the add the count is at least one and the
// fresh start would not happen.
void World3D::StartAfreshIfEmpty() {
    // An empty world starts afresh: the broad phase's tree and proxy numbers, which decide the
    // order of contact pairs, then keep no trace of the objects that came before, so a scene
    // built again plays exactly as it did the first time.
    if (world_->getNumCollisionObjects() != 0) return;
    broadphase_->resetPool(dispatcher_.get());
    solver_->reset();
}

void World3D::ResetSettings() {
    matrix_.Reset();
    queriesHitTriggers = true;
    // Existing pairs are filtered again when their colliders are rebuilt.
    for (auto& r : colliders_)
        if (Collider3D* c = r.Get()) c->data_->shapeDirty = true;
}

// All colliders are marked, not just those on the two layers. Bullet asks the filter when a pair
// is made, not for pairs it already holds; the rebuild takes the objects out and puts them back,
// so their pairs are made anew under the changed matrix.
void World3D::SetLayersCollide(int a, int b, bool collide) {
    matrix_.Set(a, b, collide);
    for (auto& r : colliders_)
        if (Collider3D* c = r.Get()) c->data_->shapeDirty = true;
}

bool World3D::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const auto* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    // Triggers get no library pairs because TriggerPass tests them on its own. Objects without a
    // handle block here cannot be judged and are refused too.
    if (!a || !b || a->trigger || b->trigger) return false;
    // Neither side could be pushed by the other, so the pair would cost time without any effect.
    if (!a->dynamic && !b->dynamic) return false;
    // A coarse test on masks: a body with parts on layers 0 and 3 carries mask 9, and passes when
    // either layer may meet any layer of the other side. ChildPairAllowed and CollectLibraryPairs
    // then check the actual colliders.
    return AnyLayersCollide(a->layers, b->layers);
}

namespace {
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    World3D& w = World3D::Get();
    int la = a->getUserIndex2(), lb = b->getUserIndex2();
    // BuildShape writes the layer into this index. A negative value means the shape was not built
    // for a collider, so there is no layer to judge and the pair is let through.
    if (la < 0 || lb < 0) return true;
    return w.LayersCollide(la, lb);
}
}  // namespace

Collider3D* World3D::ColliderAt(const btCollisionObject* o, int childIndex) const {
    const ObjectInfo* info = o ? InfoOf(o) : nullptr;
    if (!info) return nullptr;
    if (!info->isBody) return ColliderAtHandle(info->handle);
    // The library object carries a handle rather than a pointer, so a body that has been removed
    // in the meantime gives null here.
    Body3D* b = bodyHandles_.Get(info->handle);
    if (!b) return nullptr;
    const auto& solids = b->data_->solids;
    // A lone solid is used as the body's shape directly, without a compound. The index is then not
    // a child number, and may be -1 or the number of a triangle, so it is ignored. With several
    // solids it is the position in the list, which RebuildBody keeps equal to the compound's child
    // order.
    if (solids.size() == 1) return solids[0].Get();
    if (childIndex < 0 || size_t(childIndex) >= solids.size()) return nullptr;
    return solids[size_t(childIndex)].Get();
}

Body3D* World3D::BodyOf(const btCollisionObject* o) const {
    const ObjectInfo* info = o ? InfoOf(o) : nullptr;
    if (!info || !info->isBody) return nullptr;
    return bodyHandles_.Get(info->handle);
}

// ---------------------------------------------------------------- registration

void World3D::AddBody(Body3D& b) {
    // Only lists and flags change here. PrepareBody makes the library body later, and attachDirty_
    // makes colliders look for their body again, since some may now belong to this one.
    BodyData& d = *b.data_;
    if (d.registered) return;
    d.registered = true;
    bodies_.emplace_back(&b);
    d.handle = bodyHandles_.Add(b);
    d.info = ObjectInfo{};
    d.info.isBody = true;
    d.info.handle = d.handle;
    d.shapeDirty = true;
    attachDirty_ = true;
}

void World3D::RemoveBody(Body3D& b) {
    BodyData& d = *b.data_;
    if (!d.registered) return;
    d.registered = false;
    // Comes first, while the library body and its shapes still exist: it drops the joints, removes
    // the body from the world and gives it the empty shape.
    TakeOut(b);
    // Its colliders find another place at the next sync.
    for (auto& r : d.solids)
        if (Collider3D* c = r.Get()) {
            // The fields are reset by hand instead of through LeaveBody, which would erase from
            // the very list this loop walks. Both lists are cleared in one go below.
            c->data_->attached.Reset();
            c->data_->solidOnBody = false;
            c->data_->childIndex = -1;
            c->data_->shapeDirty = true;
        }
    for (auto& r : d.triggers)
        if (Collider3D* c = r.Get()) {
            c->data_->attached.Reset();
            c->data_->shapeDirty = true;
        }
    d.solids.clear();
    d.triggers.clear();
    // The library body goes before the compound and the empty shape, because it holds a plain
    // pointer to one of them.
    d.body.reset();
    d.compound.reset();
    d.empty.reset();
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), Ref<Body3D>(&b)), bodies_.end());
    bodyHandles_.Remove(d.handle);
    // A body that comes back (a pooled object) starts at rest.
    d.pendingVelocity = d.pendingAngularVelocity = Vec3(0);
    d.pendingForce = d.pendingTorque = d.pendingImpulse = d.pendingTorqueImpulse = Vec3(0);
    attachDirty_ = true;
}

const physics::ListenerCalls<Traits3D>& World3D::Calls() {
    // The names follow the order of the member pointers: collisions before triggers, and enter,
    // stay, exit within each. A change of order has to be made in both places.
    static const physics::ListenerCalls<Traits3D> calls{
        {&ContactListener3D::EngineCollisionEnter, &ContactListener3D::EngineCollisionStay,
         &ContactListener3D::EngineCollisionExit},
        {&ContactListener3D::EngineTriggerEnter, &ContactListener3D::EngineTriggerStay,
         &ContactListener3D::EngineTriggerExit},
        {"EngineCollisionEnter", "EngineCollisionStay", "EngineCollisionExit", "EngineTriggerEnter",
         "EngineTriggerStay", "EngineTriggerExit"}};
    return calls;
}

// The shape is freed last. Until the first two calls are done, the body or the collider's own
// object in the world may still point at it.
void World3D::ReleaseCollider(Collider3D& c) {
    LeaveBody(c);
    DropOwnObject(c);
    c.data_->shape.Reset();
}

void World3D::AddJoint(Joint3D& j) {
    JointData& d = *j.data_;
    if (d.registered) return;
    d.registered = true;
    d.dirty = true;
    joints_.emplace_back(&j);
}

void World3D::RemoveJoint(Joint3D& j) {
    JointData& d = *j.data_;
    if (!d.registered) return;
    d.registered = false;
    // Removing a constraint also takes it off the lists kept by its two bodies, so both must still
    // exist at this point.
    if (d.constraint) world_->removeConstraint(d.constraint.get());
    d.constraint.reset();
    d.a.Reset();
    d.b.Reset();
    joints_.erase(std::remove(joints_.begin(), joints_.end(), Ref<Joint3D>(&j)), joints_.end());
}

// Clearing anchorResolved makes Form take an automatic connected anchor again from the present
// poses. A joint that is merely dirty, as after a rebuild of one of its bodies, keeps the anchor
// it had.
void World3D::MarkJoint(Joint3D& j) {
    j.data_->dirty = true;
    j.data_->anchorResolved = false;
}

// ---------------------------------------------------------------- bodies

void World3D::CreateBody(Body3D& b) {
    BodyData& d = *b.data_;
    // The body starts massless with an empty shape, which Bullet needs in place of a null one.
    // RebuildBody gives it the real shape and mass, and TakeOut returns to the empty one.
    d.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, d.empty.get());
    d.body = std::make_unique<btRigidBody>(ci);
    d.body->setUserPointer(&d.info);
    d.appliedKinematic = !b.isKinematic;  // forces the first application
    d.appliedGravity = !b.useGravity;
    d.appliedConstraints = ~0u;
    d.appliedDrag = d.appliedAngularDrag = -1;
    d.appliedContinuous = !b.continuous;
    d.shapeDirty = true;
    d.inWorld = false;
    ApplyProperties(b);
    // Velocities set before the library body existed are handed over now. The angular one is kept
    // in degrees per second and Bullet wants radians: 180 becomes about 3.14. A kinematic body
    // takes its motion from its transform and gets neither.
    if (!b.isKinematic) {
        d.body->setLinearVelocity(BT(d.pendingVelocity));
        d.body->setAngularVelocity(BT(d.pendingAngularVelocity * kDeg2Rad));
    }
    attachDirty_ = true;
}

void World3D::ApplyProperties(Body3D& b) {
    BodyData& d = *b.data_;
    btRigidBody* rb = d.body.get();
    if (!rb) return;
    // The applied values remember what the library was last given, so each group below does work
    // only after its field has changed. This makes the call cheap enough to repeat for each body
    // at a sync.
    if (d.appliedKinematic != b.isKinematic) {
        d.appliedKinematic = b.isKinematic;
        // The kind decides the broad-phase pairs and the solver's view: out and in again.
        TakeOut(b);
        if (b.isKinematic) {
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rb->setActivationState(DISABLE_DEACTIVATION);
            rb->setLinearVelocity({0, 0, 0});
            rb->setAngularVelocity({0, 0, 0});
        } else {
            rb->setCollisionFlags(rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // A plain setActivationState is ignored by Bullet while the state is
            // DISABLE_DEACTIVATION, which the kinematic branch sets. Without forcing it, a body
            // turned dynamic again could not fall asleep any more.
            rb->forceActivationState(ACTIVE_TAG);
            rb->setDeactivationTime(0);
        }
        d.info.dynamic = !b.isKinematic;
        // A mesh collides as its hull on a dynamic body: rebuild the solids.
        for (auto& r : d.solids)
            if (Collider3D* c = r.Get(); c && c->data_->built.kind == Shape3D::Kind::Mesh) c->data_->shapeDirty = true;
    }
    if (d.appliedGravity != b.useGravity) {
        d.appliedGravity = b.useGravity;
        // Gravity is stored in each library body. The flag keeps later changes of the world's
        // gravity away from this one, and the zero clears what it already holds.
        if (b.useGravity) {
            rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            rb->setGravity(world_->getGravity());
        } else {
            rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rb->setGravity({0, 0, 0});
        }
        rb->activate(true);
    }
    if (d.appliedDrag != b.drag || d.appliedAngularDrag != b.angularDrag) {
        d.appliedDrag = b.drag;
        d.appliedAngularDrag = b.angularDrag;
        // Drag 0.5 becomes 1 - exp(-0.5), about 0.39 of the speed lost per second. However large
        // the drag, the result does not exceed 1, the upper end of what Bullet accepts.
        rb->setDamping(Damping(b.drag), Damping(b.angularDrag));
    }
    uint32_t flags = FlagsOf(b);
    if (d.appliedConstraints != flags) {
        d.appliedConstraints = flags;
        rb->setLinearFactor({b.freezePositionX ? 0.0f : 1.0f, b.freezePositionY ? 0.0f : 1.0f, b.freezePositionZ ? 0.0f : 1.0f});
        rb->setAngularFactor({b.freezeRotationX ? 0.0f : 1.0f, b.freezeRotationY ? 0.0f : 1.0f, b.freezeRotationZ ? 0.0f : 1.0f});
        rb->activate(true);
    }
    if (d.appliedContinuous != b.continuous) {
        d.appliedContinuous = b.continuous;
        btVector3 mn, mx;
        d.body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 e = mx - mn;
        btScalar extent = std::max(btScalar(0.01), std::min({e.x(), e.y(), e.z()}));
        rb->setCcdMotionThreshold(b.continuous ? extent * btScalar(0.5) : 0);
        rb->setCcdSweptSphereRadius(b.continuous ? extent * btScalar(0.4) : 0);
    }
    if (d.appliedMass != b.mass && d.inWorld && !b.isKinematic) {
        d.appliedMass = b.mass;
        d.shapeDirty = true;  // the children's masses follow
    }
}

void World3D::Refresh(Body3D& b) {
    // Without a library body there is nothing to update, since CreateBody reads the fields itself
    // when it runs.
    if (!b.data_->body) return;
    ApplyProperties(b);
    // A switch between kinematic and dynamic has just taken the body out of the world, so the sync
    // follows at once to put it back instead of leaving it out until the next step.
    if (b.data_->shapeDirty) Sync(false);
}

// Takes a body out of the world, before a shape it uses changes.
void World3D::TakeOut(Body3D& b) {
    BodyData& d = *b.data_;
    // Set even when the body is already out, so that the next FinishBody rebuilds it with its
    // current shapes.
    d.shapeDirty = true;
    if (!d.body || !d.inWorld) return;
    // Constraints hold references to both library bodies, so they go before the body does. They
    // are marked dirty and form again after the rebuild.
    DropJointsOf(b);
    world_->removeRigidBody(d.body.get());
    d.inWorld = false;
    // From here on the library body points at none of the colliders' shapes or the compound, which
    // the caller may now replace or free.
    d.body->setCollisionShape(d.empty.get());
}

void World3D::RebuildBody(Body3D& b) {
    BodyData& d = *b.data_;
    btRigidBody* rb = d.body.get();
    TakeOut(b);
    std::vector<Collider3D*> parts;
    // Colliders that are gone or whose shape could not be built are left out, and the list is
    // refilled with the rest. Its order becomes the child order that ColliderAt relies on.
    for (auto& r : d.solids)
        if (Collider3D* c = r.Get(); c && c->data_->shape.shape) parts.push_back(c);
    d.solids.clear();
    for (Collider3D* c : parts) d.solids.emplace_back(c);
    d.compound.reset();
    // Bullet takes mass 0 for an immovable body, so zero and negative masses are raised to 0.0001;
    // an infinite or NaN mass becomes 1.
    float mass = std::isfinite(b.mass) ? std::max(b.mass, 1e-4f) : 1.0f;
    btTransform principal = btTransform::getIdentity();
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = d.empty.get();
    uint32_t layers = 0;
    float friction = 0.5f, bounciness = 0;
    if (parts.empty()) {
        // A body without solids still needs some inertia to turn under torque. It gets that of a
        // solid ball of radius 0.5, two fifths of mass times radius squared: mass 2 gives 0.2 on
        // each axis.
        btScalar i = btScalar(0.4 * mass * 0.25);
        inertia = {i, i, i};
        layers = 1u << (b.object().Layer() & 31);
    } else if (parts.size() == 1) {
        ColliderData& cd = *parts[0]->data_;
        shape = cd.shape.shape.get();
        // The library body's frame is laid on the single collider, so its shape can be used as it
        // is. The offset from the object's frame is kept in principal, and the other methods
        // convert through it.
        principal = btTransform(BTQ(cd.relRotation), BT(cd.relPosition));
        shape->calculateLocalInertia(mass, inertia);
        cd.childIndex = 0;
        cd.childTransform = btTransform::getIdentity();
    } else {
        // Centre of mass and principal axes from the children, each weighing by volume.
        btCompoundShape gather(false, int(parts.size()));
        std::vector<btScalar> masses;
        float volume = 0;
        for (Collider3D* c : parts) volume += c->data_->shape.volume;
        for (Collider3D* c : parts) {
            ColliderData& cd = *c->data_;
            gather.addChildShape(btTransform(BTQ(cd.relRotation), BT(cd.relPosition)), cd.shape.shape.get());
            // With mass 10 and volumes 1 and 3 the children weigh 2.5 and 7.5. If the volumes add
            // up to zero, the mass is split evenly to avoid a division by zero.
            masses.push_back(btScalar(volume > 0 ? mass * cd.shape.volume / volume : mass / float(parts.size())));
        }
        gather.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        btTransform toPrincipal = principal.inverse();
        d.compound = std::make_unique<btCompoundShape>(true, int(parts.size()));
        for (size_t i = 0; i < parts.size(); ++i) {
            ColliderData& cd = *parts[i]->data_;
            // Bullet expects a body's origin at its centre of mass with the axes along the
            // principal ones. The children are therefore expressed again relative to that frame,
            // where they keep their places in the world.
            btTransform child = toPrincipal * gather.getChildTransform(int(i));
            d.compound->addChildShape(child, cd.shape.shape.get());
            cd.childIndex = int(i);
            cd.childTransform = child;
        }
        shape = d.compound.get();
    }
    for (Collider3D* c : parts) layers |= 1u << (c->data_->layer & 31);
    if (!parts.empty()) {
        // The library body has a single friction and bounciness, so those of the first solid count
        // for all its parts.
        friction = Friction(*parts[0]);
        bounciness = Bounciness(*parts[0]);
    }
    d.principal = principal;
    d.inertia = inertia;
    rb->setCollisionShape(shape);
    rb->setFriction(friction);
    rb->setRestitution(bounciness);
    btTransform w = FrameOf(b.transform()) * principal;
    // The add below needs a finite pose. A bad one is replaced by the pose the body would have
    // with its object at the world origin.
    if (!Usable(w, b.object())) w = principal;
    rb->setWorldTransform(w);
    rb->setInterpolationWorldTransform(w);
    d.lastWritten = w;
    // Mass 0 tells Bullet that nothing can push the body. The real mass returns with the rebuild
    // that follows a switch to dynamic.
    if (b.isKinematic) rb->setMassProps(0, btVector3(0, 0, 0));
    else rb->setMassProps(mass, inertia);
    rb->updateInertiaTensor();
    d.appliedMass = b.mass;
    d.info.layers = layers;
    d.info.dynamic = !b.isKinematic;
    StartAfreshIfEmpty();
    world_->addRigidBody(rb);
    if (!b.useGravity) rb->setGravity({0, 0, 0});  // adding sets the world's gravity
    if (b.isKinematic) rb->forceActivationState(DISABLE_DEACTIVATION);  // adding puts it to sleep
    d.inWorld = true;
    d.shapeDirty = false;
    // The pose just written is the current one, so SyncBodyPose must not take it for a later move.
    d.syncedVersion = b.transform().Version();
    if (!b.isKinematic) rb->activate(true);
    world_->updateSingleAabb(rb);
    btVector3 mn, mx;
    rb->getAabb(mn, mx);
    // Sleeping bodies nearby may have rested on the old shape or may now overlap the new one, and
    // would not react until woken.
    WakeAround(mn, mx);
    // Marks the joints of this body, whose constraints were dropped, and also those without a
    // constraint, which may have been waiting for this body to enter the world.
    for (auto& r : joints_)
        if (Joint3D* j = r.Get(); j && (j->data_->a == Ref<Body3D>(&b) || j->data_->b == Ref<Body3D>(&b) ||
                                        !j->data_->constraint))
            j->data_->dirty = true;
}

void World3D::SyncBodyPose(Body3D& b) {
    BodyData& d = *b.data_;
    uint64_t v = b.transform().Version();
    if (v == d.syncedVersion || !d.inWorld) return;
    // Recorded before the checks below, so a bad pose is looked at and reported once per change of
    // the transform, not at each sync.
    d.syncedVersion = v;
    btTransform target = FrameOf(b.transform()) * d.principal;
    btRigidBody* rb = d.body.get();
    if (!Usable(target, b.object()) || SamePose(target, rb->getWorldTransform())) return;
    // A teleport: the velocity stays; a kinematic body gets no velocity from the jump.
    rb->setWorldTransform(target);
    // Bullet derives a kinematic body's velocity from the difference between these two transforms.
    // Keeping them equal makes it zero, so a jump does not throw whatever touches the body.
    rb->setInterpolationWorldTransform(target);
    // CopyBack compares against this value, so a body that stays where it was put does not have
    // its transform written again.
    d.lastWritten = target;
    rb->activate(true);
    world_->updateSingleAabb(rb);
    if (b.isKinematic) {
        btVector3 mn, mx;
        rb->getAabb(mn, mx);
        WakeAround(mn, mx);
    }
}

void World3D::WakeAround(const btVector3& mn, const btVector3& mx) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* p) override {
            auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
            const ObjectInfo* info = InfoOf(o);
            // Sleeping dynamic bodies are the only ones that need it. The test is on bounding
            // boxes, so a body that is merely close may be woken too, which costs a little time
            // but changes no result by itself.
            if (info && info->isBody && info->dynamic && !o->isActive()) o->activate(true);
            return true;
        }
    } waker;
    broadphase_->aabbTest(mn, mx, waker);
}

// ---------------------------------------------------------------- colliders

btTransform World3D::ShapeTransform(const Collider3D& c) const {
    const ColliderData& d = *c.data_;
    // Prefers the place where the library has the shape, first as an object of its own, then as
    // part of a body, so that Contains and WorldBounds agree with what a ray hits. The transform
    // decides only when neither is in the world.
    if (d.object) return d.object->getWorldTransform();
    if (Body3D* b = d.attached.Get(); b && d.solidOnBody && b->data_->inWorld)
        return b->data_->body->getWorldTransform() * d.childTransform;
    const Transform& t = c.transform();
    return btTransform(BTQ(t.Rotation()), BT(t.TransformPoint(c.center)));
}

// True when every edge of the triangles is shared by exactly two of them (a mesh that
// encloses a volume).
static bool IsClosedMesh(const std::vector<uint32_t>& indices, size_t vertexCount) {
    // Vertices are matched by index, not by position. A cube of 8 shared vertices has 12 triangles
    // and 18 edges, each used twice, and counts as closed; the same cube with 4 separate vertices
    // per face has outer edges used once and counts as open.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    size_t triangles = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t v[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (v[0] >= vertexCount || v[1] >= vertexCount || v[2] >= vertexCount) continue;
        ++triangles;
        for (int k = 0; k < 3; ++k) {
            uint32_t a = v[k], b = v[(k + 1) % 3];
            // The smaller index goes first, so the two triangles that run along an edge in
            // opposite directions count the same edge.
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    }
    // A tetrahedron, the smallest solid made of triangles, has four. This also rules out an empty
    // mesh, for which the loop below would find no fault.
    if (triangles < 4) return false;
    for (const auto& [edge, count] : edges)
        if (count != 2) return false;
    return true;
}

// The winding number of a triangle mesh about `p`: the solid angles of its triangles seen
// from p over 4 pi (about +-1 inside a closed mesh, 0 outside).
static double WindingNumber(const Shape3D& s, const Vec3& scale, const Vec3& p) {
    double total = 0;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        uint32_t i0 = s.indices[i], i1 = s.indices[i + 1], i2 = s.indices[i + 2];
        if (i0 >= s.vertices.size() || i1 >= s.vertices.size() || i2 >= s.vertices.size()) continue;
        glm::dvec3 a = glm::dvec3(s.vertices[i0] * scale - p), b = glm::dvec3(s.vertices[i1] * scale - p),
                   c = glm::dvec3(s.vertices[i2] * scale - p);
        double la = glm::length(a), lb = glm::length(b), lc = glm::length(c);
        double num = glm::dot(a, glm::cross(b, c));
        double den = la * lb * lc + glm::dot(a, b) * lc + glm::dot(b, c) * la + glm::dot(c, a) * lb;
        // The arc tangent gives half the solid angle of the triangle, hence the 2, and atan2 stays
        // right for a negative denominator, where the angle exceeds half a sphere. The sign
        // follows the winding of the triangle. Around an inner point the sum reaches 4 pi, which
        // the division turns into 1.
        total += 2 * std::atan2(num, den);
    }
    return total / (4 * 3.14159265358979323846);
}

// The old shape is freed at once, so the caller must first have taken the body or the own object
// that uses it out of the world. On false there is no usable shape, and the callers treat the
// collider as having none.
bool World3D::BuildShape(Collider3D& c, const Vec3& scale, bool hull) {
    ColliderData& d = *c.data_;
    d.shape.Reset();
    // These values are stored before any check can fail. A full sync compares the collider's
    // fields with them, so a failed build does not look like a change by itself.
    d.built = c.LocalShape();
    d.builtTrigger = c.isTrigger;
    d.builtAsHull = hull;
    d.builtScale = scale;
    d.builtFriction = Friction(c);
    d.builtBounciness = Bounciness(c);
    const Shape3D& s = d.built;
    Vec3 as = glm::abs(scale);
    auto finite = [](const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    if (!finite(scale)) return false;
    switch (s.kind) {
        case Shape3D::Kind::Box: {
            // Thin boxes (a zero-scale axis) stay hittable as thin slabs.
            Vec3 he = glm::max(glm::abs(s.size) * 0.5f * as, Vec3(5e-4f));
            if (!finite(he)) return false;
            auto box = std::make_unique<btBoxShape>(BT(he));
            float smallest = std::min({he.x, he.y, he.z});
            // Bullet keeps a box's margin inside the box and uses 0.04 by default, which would be
            // thicker than a thin slab. Half the smallest half extent is the limit: 0.01 gives
            // 0.005.
            box->setMargin(btScalar(std::min(0.04f, smallest * 0.5f)));
            d.shape.volume = 8 * he.x * he.y * he.z;
            d.shape.shape = std::move(box);
            break;
        }
        case Shape3D::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 under
            // scale (1, 2, 3) gives 1.5. The lower bound keeps a zero radius or scale from making
            // a degenerate shape.
            float r = std::max(std::fabs(s.radius) * std::max({as.x, as.y, as.z}), 1e-3f);
            if (!std::isfinite(r)) return false;
            d.shape.shape = std::make_unique<btSphereShape>(btScalar(r));
            d.shape.volume = 4.0f / 3.0f * kPi * r * r * r;
            break;
        }
        case Shape3D::Kind::Capsule: {
            int a = std::clamp(s.axis, 0, 2);
            float side = std::max(as[(a + 1) % 3], as[(a + 2) % 3]);
            float r = std::max(std::fabs(s.radius) * side, 1e-3f);
            // The height includes both round ends. Height 2 and radius 0.5 along y, under scale
            // (1, 2, 1), give 4 - 1 = 3 for the straight part. A capsule shorter than its diameter
            // gets 0 here and becomes a sphere.
            float cylinder = std::max(0.0f, std::fabs(s.height) * as[a] - 2 * r);
            if (!std::isfinite(r) || !std::isfinite(cylinder)) return false;
            if (a == 0) d.shape.shape = std::make_unique<btCapsuleShapeX>(btScalar(r), btScalar(cylinder));
            else if (a == 2) d.shape.shape = std::make_unique<btCapsuleShapeZ>(btScalar(r), btScalar(cylinder));
            else d.shape.shape = std::make_unique<btCapsuleShape>(btScalar(r), btScalar(cylinder));
            d.shape.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
            break;
        }
        case Shape3D::Kind::Convex:
        case Shape3D::Kind::Mesh: {
            // Bullet's triangle mesh shape is meant for objects that do not move by simulation, so
            // a mesh on a dynamic body is replaced by the hull of its vertices.
            bool asHull = s.kind == Shape3D::Kind::Convex || hull;
            std::vector<btVector3> pts;
            for (const Vec3& v : s.vertices) {
                Vec3 p = v * scale;
                if (finite(p)) pts.push_back(BT(p));
            }
            if (pts.empty()) return false;
            if (asHull) {
                // The constructor reads plain scalars, so it gets the size of btVector3 as its
                // stride, which steps over the unused fourth component.
                auto h = std::make_unique<btConvexHullShape>(&pts[0].x(), int(pts.size()), int(sizeof(btVector3)));
                // For a hull the margin is added outside the points. A small value keeps the
                // collider from floating visibly above what it rests on.
                h->setMargin(btScalar(0.005));
                h->optimizeConvexHull();
                d.shape.shape = std::move(h);
            } else {
                auto mesh = std::make_unique<btTriangleMesh>();
                for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
                    uint32_t i0 = s.indices[i], i1 = s.indices[i + 1], i2 = s.indices[i + 2];
                    // A triangle with an index past the vertices is skipped instead of failing the
                    // whole mesh. IsClosedMesh and WindingNumber skip the same ones.
                    if (i0 >= s.vertices.size() || i1 >= s.vertices.size() || i2 >= s.vertices.size()) continue;
                    mesh->addTriangle(BT(s.vertices[i0] * scale), BT(s.vertices[i1] * scale), BT(s.vertices[i2] * scale));
                }
                if (mesh->getNumTriangles() == 0) return false;
                // The shape only points at the triangle data and does not own it, so the mesh is
                // stored next to it and must live as long.
                d.shape.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                d.shape.mesh = std::move(mesh);
                d.shape.closedMesh = IsClosedMesh(s.indices, s.vertices.size());
            }
            btVector3 mn, mx;
            d.shape.shape->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 e = mx - mn;
            // The volume of the bounding box stands in for the real one, as it serves only to
            // share out the mass among the parts of a body. The lower bound keeps a flat mesh from
            // weighing nothing.
            d.shape.volume = float(std::max(btScalar(1e-9), e.x() * e.y() * e.z()));
            break;
        }
    }
    // These marks let code that sees only the shape find its collider's layer, as ChildPairAllowed
    // does. The layer is fixed at build time, so SyncCollider rebuilds the shape when the layer
    // changes.
    d.shape.shape->setUserIndex(int(d.handle));
    d.shape.shape->setUserIndex2(d.layer & 31);
    return true;
}

void World3D::DropOwnObject(Collider3D& c) {
    ColliderData& d = *c.data_;
    if (!d.object) return;
    world_->removeCollisionObject(d.object.get());
    d.object.reset();
}

// Creates the collider's own object when needed and puts it where the collider is.
void World3D::PlaceOwnObject(Collider3D& c) {
    ColliderData& d = *c.data_;
    if (!d.shape.shape) {
        DropOwnObject(c);
        return;
    }
    const Transform& t = c.transform();
    btTransform w(BTQ(t.Rotation()), BT(t.TransformPoint(c.center)));
    // An object already in the world keeps its last good place. A new one has none and starts at
    // the origin, to be moved once its pose is finite.
    if (!Usable(w, c.object())) {
        if (d.object) return;
        w = btTransform::getIdentity();
    }
    if (!d.object) {
        d.object = std::make_unique<btCollisionObject>();
        d.object->setCollisionShape(d.shape.shape.get());
        d.info = ObjectInfo{};
        d.info.handle = d.handle;
        d.info.trigger = d.builtTrigger;
        d.info.hasBody = bool(d.attached);
        d.info.layers = 1u << (d.layer & 31);
        d.info.serial = d.serial;
        d.object->setUserPointer(&d.info);
        // The object is static for Bullet even when its collider rides on a body: its place comes
        // from the transform, and forces do not move it.
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (d.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        d.object->setCollisionFlags(flags);
        d.object->setFriction(d.builtFriction);
        d.object->setRestitution(d.builtBounciness);
        d.object->setWorldTransform(w);
        // Asked before the add, while the world may still be empty.
        StartAfreshIfEmpty();
        world_->addCollisionObject(d.object.get());
    } else {
        // The attachment can change without a new object being made, so the copy that TriggerPass
        // reads is refreshed even when nothing moved.
        d.info.hasBody = bool(d.attached);
        // Stopping here also avoids waking the neighbours of a collider that stands still.
        if (SamePose(w, d.object->getWorldTransform())) return;
        d.object->setWorldTransform(w);
    }
    world_->updateSingleAabb(d.object.get());
    // A trigger pushes nothing, so its arrival gives sleeping bodies no reason to wake.
    if (!d.builtTrigger) {
        btVector3 mn, mx;
        d.object->getCollisionShape()->getAabb(w, mn, mx);
        WakeAround(mn, mx);
    }
}

// Leaves the body it was part of (or rode on, for a trigger).
void World3D::LeaveBody(Collider3D& c) {
    ColliderData& d = *c.data_;
    if (Body3D* b = d.attached.Get()) {
        BodyData& bd = *b->data_;
        if (d.solidOnBody) {
            // The body's current shape still contains this collider, so it leaves the world before
            // the list changes. It returns without this part at its next rebuild.
            TakeOut(*b);
            bd.solids.erase(std::remove(bd.solids.begin(), bd.solids.end(), Ref<Collider3D>(&c)), bd.solids.end());
        } else {
            bd.triggers.erase(std::remove(bd.triggers.begin(), bd.triggers.end(), Ref<Collider3D>(&c)),
                              bd.triggers.end());
        }
    }
    // Done even when the body no longer exists and there are no lists to leave.
    d.attached.Reset();
    d.solidOnBody = false;
    d.childIndex = -1;
}

void World3D::SyncCollider(Collider3D& c, bool full) {
    ColliderData& d = *c.data_;
    const Transform& t = c.transform();
    uint64_t v = t.Version();
    int layer = c.object().Layer();
    if (layer != d.layer) {
        d.layer = layer;
        d.shapeDirty = true;
    }
    bool moved = v != d.syncedVersion;
    bool changed = d.shapeDirty;
    // Comparing all fields and the material costs more than a version check, so it happens only in
    // a full sync. The lighter sync used by queries notices moves, layer changes and colliders
    // already marked dirty.
    if (full && !changed)
        changed = c.isTrigger != d.builtTrigger || Friction(c) != d.builtFriction ||
                  Bounciness(c) != d.builtBounciness || !(c.LocalShape() == d.built);
    // While attachDirty_ is set even an unmoved collider goes on, since a body added or removed
    // above it may change which one it belongs to.
    if (!moved && !changed && !attachDirty_) return;
    d.syncedVersion = v;
    Ref<Body3D> body = FindBody(c);
    Body3D* bp = body.Get();
    Vec3 scale = t.LossyScale();
    bool solid = bp && !c.isTrigger;
    bool hull = solid && !bp->isKinematic && c.LocalShape().kind == Shape3D::Kind::Mesh;
    // The scale is baked into the shape, so a new scale means a new shape, and so does a mesh
    // turning into a hull or back. A missing shape is tried again whenever the code gets this far.
    bool reshape = changed || !Near(scale, d.builtScale) || hull != d.builtAsHull || !d.shape.shape;
    if (solid) {
        BodyData& bd = *bp->data_;
        Quat bodyRot = bp->transform().Rotation();
        Quat inv = InverseQuat(bodyRot);
        // The collider's pose seen from the body, using the body's rotation and position alone.
        // The body's scale is not divided out, because the library's poses carry none.
        Vec3 relPos = inv * (t.TransformPoint(c.center) - bp->transform().Position());
        Quat relRot = NormalizeQuat(inv * t.Rotation());
        // With a bad pose the collider stays where it last was on the body.
        if (!Usable(btTransform(BTQ(relRot), BT(relPos)), c.object())) {
            relPos = d.relPosition;
            relRot = d.relRotation;
        }
        bool joined = false;
        if (d.attached != body || !d.solidOnBody) {
            // LeaveBody clears attached and solidOnBody, so it has to run before the new values
            // are set.
            LeaveBody(c);
            DropOwnObject(c);
            d.attached = body;
            d.solidOnBody = true;
            bd.solids.emplace_back(&c);
            joined = true;
        }
        // A collider carried along by its body keeps the same relative pose, so ordinary motion
        // stops here. Only a real change inside the body pays for a rebuild.
        if (joined || reshape || !Near(relPos, d.relPosition) || !Near(relRot, d.relRotation)) {
            // BuildShape frees the old shape, so the body must be out of the world by then.
            // FinishBody sees the dirty flag and rebuilds it.
            TakeOut(*bp);
            if (reshape) {
                if (!BuildShape(c, scale, hull)) d.shape.Reset();
                d.shapeDirty = false;
            }
            d.relPosition = relPos;
            d.relRotation = relRot;
        }
    } else {
        // The collider has become a trigger or has lost its body, so it stops being part of the
        // body's shape and gets an object of its own.
        if (d.solidOnBody) LeaveBody(c);
        if (d.attached != body) {
            LeaveBody(c);
            d.attached = body;
            if (bp) bp->data_->triggers.emplace_back(&c);
        }
        if (reshape) {
            // The object points at the old shape and goes first; PlaceOwnObject makes a new one
            // when the build succeeds.
            DropOwnObject(c);
            if (!BuildShape(c, scale, false)) d.shape.Reset();
        }
        PlaceOwnObject(c);
    }
    d.shapeDirty = false;
}

// ---------------------------------------------------------------- joints

void World3D::DropJointsOf(Body3D& b) {
    Ref<Body3D> self(&b);
    for (auto& r : joints_) {
        Joint3D* j = r.Get();
        if (!j) continue;
        JointData& jd = *j->data_;
        if (jd.constraint && (jd.a == self || jd.b == self)) {
            world_->removeConstraint(jd.constraint.get());
            jd.constraint.reset();
            // anchorResolved is left alone, so the joint forms again with its old connected anchor
            // and a rebuild does not shift it.
            jd.dirty = true;
        }
    }
}

void World3D::Form(Joint3D& j) {
    JointData& jd = *j.data_;
    // Cleared even if the joint cannot form below. AfterSync also tries joints without a
    // constraint, so a joint that is still waiting is not forgotten.
    jd.dirty = false;
    if (jd.constraint) {
        world_->removeConstraint(jd.constraint.get());
        jd.constraint.reset();
    }
    Ref<Body3D> ra = j.object().GetComponent<Body3D>();
    Body3D* a = ra.Get();
    Body3D* b = j.connectedBody.Get();
    if (!a || !a->data_->registered || !a->data_->inWorld) return;
    // A second body that is named but not in the world keeps the joint waiting; with no second
    // body the joint holds to the world.
    if (j.connectedBody && (!b || !b->data_->registered || !b->data_->inWorld)) return;
    if (b == a) return;
    Vec3 worldA = j.transform().TransformPoint(j.anchor);
    // The automatic anchor is taken once. Taking it at each forming would turn any stretch present
    // at that moment into the new rest position.
    if (j.autoConnectedAnchor && !jd.anchorResolved)
        j.connectedAnchor = b ? b->transform().InverseTransformPoint(worldA) : worldA;
    jd.anchorResolved = true;
    Vec3 worldB = b ? b->transform().TransformPoint(j.connectedAnchor) : j.connectedAnchor;
    btRigidBody& rbA = *a->data_->body;
    // Pivots must be in the library bodies' frames, which differ from the objects' frames by the
    // principal offset. Going through world space accounts for that.
    btVector3 pivotA = rbA.getWorldTransform().inverse() * BT(worldA);
    btVector3 pivotB = b ? b->data_->body->getWorldTransform().inverse() * BT(worldB) : BT(worldB);
    if (auto* hinge = dynamic_cast<HingeJoint3D*>(&j)) {
        Vec3 axis = SafeNormalize(j.transform().TransformDirection(hinge->axis));
        // A normalized axis has length 1, so a length under one half means the axis had no
        // direction, and the x axis is used.
        if (glm::length(axis) < 0.5f) axis = {1, 0, 0};
        // The transpose of a rotation matrix is its inverse, so this brings the world axis into
        // the body's frame.
        btVector3 axisA = rbA.getWorldTransform().getBasis().transpose() * BT(axis);
        std::unique_ptr<btHingeConstraint> h;
        if (b) {
            btVector3 axisB = b->data_->body->getWorldTransform().getBasis().transpose() * BT(axis);
            h = std::make_unique<btHingeConstraint>(rbA, *b->data_->body, pivotA, pivotB, axisA, axisB);
        } else {
            h = std::make_unique<btHingeConstraint>(rbA, pivotA, axisA);
        }
        if (hinge->useLimits) h->setLimit(btScalar(hinge->minAngle * kDeg2Rad), btScalar(hinge->maxAngle * kDeg2Rad));
        jd.constraint = std::move(h);
    } else {
        std::unique_ptr<btPoint2PointConstraint> p;
        if (b) {
            p = std::make_unique<btPoint2PointConstraint>(rbA, *b->data_->body, pivotA, pivotB);
        } else {
            // The constructor for one body takes the world point from where pivotA is at present.
            // The next call replaces it with the connected anchor, which may be elsewhere and then
            // pulls the body toward it.
            p = std::make_unique<btPoint2PointConstraint>(rbA, pivotA);
            p->setPivotB(pivotB);
        }
        jd.constraint = std::move(p);
    }
    // The second argument switches collisions between the two bodies off, hence the negation.
    world_->addConstraint(jd.constraint.get(), !j.enableCollision);
    jd.a = ra;
    jd.b = Ref<Body3D>(b);
    // A sleeping body would ignore the new constraint until something else woke it.
    rbA.activate(true);
    if (b) b->data_->body->activate(true);
}

// ---------------------------------------------------------------- sync and step

void World3D::BeforeSync() {
    if (Settings().gravity3d != gravity_) {
        gravity_ = Settings().gravity3d;
        world_->setGravity(BT(gravity_));
    }
}

void World3D::PrepareBody(Body3D& b) {
    if (!b.data_->body) CreateBody(b);
    ApplyProperties(b);
}

void World3D::FinishBody(Body3D& b) {
    BodyData& d = *b.data_;
    if (d.shapeDirty || !d.inWorld) RebuildBody(b);
    else SyncBodyPose(b);
    btRigidBody* rb = d.body.get();
    // Forces and impulses collected since the last sync are applied only now that the body has its
    // mass. On a freshly created body, whose inverse mass is still zero, an impulse would have no
    // effect.
    if (!b.isKinematic) {
        if (d.pendingForce != Vec3(0)) rb->applyCentralForce(BT(d.pendingForce));
        if (d.pendingTorque != Vec3(0)) rb->applyTorque(BT(d.pendingTorque));
        if (d.pendingImpulse != Vec3(0)) rb->applyCentralImpulse(BT(d.pendingImpulse));
        if (d.pendingTorqueImpulse != Vec3(0)) rb->applyTorqueImpulse(BT(d.pendingTorqueImpulse));
        if (d.pendingForce != Vec3(0) || d.pendingImpulse != Vec3(0)) rb->activate(true);
    }
    // Cleared for a kinematic body too, so that forces it was given do not break loose when it
    // turns dynamic later.
    d.pendingForce = d.pendingTorque = d.pendingImpulse = d.pendingTorqueImpulse = Vec3(0);
}

void World3D::AfterSync() {
    for (size_t i = 0; i < joints_.size(); ++i) {
        Joint3D* j = joints_[i].Get();
        // A joint without a constraint is tried each time, so it forms as soon as its missing body
        // has arrived.
        if (j && (j->data_->dirty || !j->data_->constraint)) Form(*j);
    }
}

// Saves the velocities before the solver changes them. A ball that meets the floor at -5 may
// already move upward when contacts are collected, yet its enter call should report the speed of
// the impact; Touch reads the saved value for that.
void World3D::BeforeStep() {
    for (auto& r : bodies_)
        if (Body3D* b = r.Get(); b && b->data_->inWorld)
            b->data_->preStepVelocity = b->isKinematic ? Vec3(0) : V3(b->data_->body->getLinearVelocity());
}

// With 0 as the limit of substeps Bullet advances exactly once by the given time, without keeping
// a remainder or interpolating poses.
void World3D::StepLibrary() { world_->stepSimulation(btScalar(Settings().fixedStep), 0); }

void World3D::CopyBack() {
    for (auto& r : bodies_) {
        Body3D* b = r.Get();
        // Kinematic bodies are moved by their transforms, so for them there is nothing to bring
        // back.
        if (!b || b->isKinematic) continue;
        BodyData& d = *b->data_;
        if (!d.inWorld) continue;
        const btTransform& w = d.body->getWorldTransform();
        // A resting body leaves its transform untouched, and with it the version numbers that
        // would cause work at the next sync.
        if (SamePose(w, d.lastWritten)) continue;
        d.lastWritten = w;
        // Undoes the offset added when the pose was written. Without rotation, a principal offset
        // of (0, 1, 0) and a library pose at (0, 5, 0) put the object at (0, 4, 0).
        btTransform pose = w * d.principal.inverse();
        Transform& t = b->transform();
        // Without a parent the local pose is the world pose and can be set directly.
        if (!b->object().ParentPtr()) t.SetLocalPose(V3(pose.getOrigin()), GQ(pose.getRotation()));
        else t.SetPositionAndRotation(V3(pose.getOrigin()), GQ(pose.getRotation()));
        // Marks the pose as already known, so the next sync does not take the simulation's own
        // movement for a teleport by game code. The solids below are marked for the same reason.
        d.syncedVersion = t.Version();
        for (auto& cr : d.solids)
            if (Collider3D* c = cr.Get()) c->data_->syncedVersion = c->transform().Version();
        // Triggers riding on the body follow it.
        for (auto& cr : d.triggers)
            if (Collider3D* c = cr.Get()) {
                PlaceOwnObject(*c);
                c->data_->syncedVersion = c->transform().Version();
            }
    }
}

// ---------------------------------------------------------------- pairs

void World3D::Touch(Collider3D& x, Collider3D& y, bool trigger, const btPersistentManifold* m, bool xIsBody0) {
    // Side a of a pair is the collider with the lower serial, whichever order the caller has them
    // in. The velocity and the normals below are turned to fit: the velocity is that of b minus
    // that of a.
    bool swap = y.data_->serial < x.data_->serial;
    bool first = false;
    PairT& p = TouchPair(x, y, trigger, first);
    if (first) {
        // Two colliders can be reported more than once. The first report drops the old points, and
        // those that follow add theirs.
        p.points.clear();
        auto velocity = [&](Collider3D& c) -> Vec3 {
            Body3D* body = c.data_->attached.Get();
            // A collider with no body, or on a kinematic one, counts as standing still.
            if (!body || body->isKinematic || !body->data_->inWorld) return Vec3(0);
            // For a pair that has just begun, the solver has already changed the present velocity,
            // so the one saved by BeforeStep is used.
            return p.fresh ? body->data_->preStepVelocity : V3(body->data_->body->getLinearVelocity());
        };
        p.relativeVelocity = velocity(swap ? x : y) - velocity(swap ? y : x);
    }
    // Trigger pairs come without a manifold and therefore carry no points.
    if (!m) return;
    // Points of the manifold: normalWorldOnB points from body 1 toward body 0.
    bool aIsBody0 = swap ? !xIsBody0 : xIsBody0;
    for (int i = 0; i < m->getNumContacts(); ++i) {
        const btManifoldPoint& pt = m->getContactPoint(i);
        // Bullet keeps points in a manifold while the shapes are still slightly apart. Those do
        // not count as touching.
        if (pt.getDistance() >= kTouchDistance) continue;
        Vec3 n = V3(pt.m_normalWorldOnB);
        // From a to b: body0 -> body1 is -normalWorldOnB.
        Vec3 ab = aIsBody0 ? -n : n;
        p.points.push_back({V3(pt.getPositionWorldOnB()), ab, float(pt.getDistance())});
    }
}

void World3D::ContactsOf(const PairT& p, std::vector<ContactPoint3D>& points, Vec3& relativeVelocity) const {
    points = p.points;
    relativeVelocity = p.relativeVelocity;
}

bool IsContactListener3D(const Component& c) { return physics::IsListener<ContactListener3D>(c); }

bool HasContactListener3D(const Object& o) { return physics::HasListener<ContactListener3D>(o); }

void World3D::CollectLibraryPairs() {
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int touching = -1;
        // A manifold exists as soon as two bounding boxes meet, so it may hold no touching point
        // at all. The first one that does also says which children of the two objects are
        // involved.
        for (int k = 0; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() < kTouchDistance) {
                touching = k;
                break;
            }
        if (touching < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(touching);
        Collider3D* c0 = ColliderAt(m->getBody0(), pt.m_index0);
        Collider3D* c1 = ColliderAt(m->getBody1(), pt.m_index1);
        if (!c0 || !c1 || c0 == c1 || c0->data_->builtTrigger || c1->data_->builtTrigger) continue;
        // The broad phase judged whole bodies by their layer masks, so the layers of the two
        // colliders found are checked here.
        if (!LayersCollide(c0->data_->layer, c1->data_->layer)) continue;
        // Pairs nothing listens to are not kept.
        if (!Heard(*c0, true) && !Heard(*c1, true)) continue;
        Touch(*c0, *c1, false, m, true);
    }
}

void World3D::TriggerPass() {
    // For every body kind.
    struct Tester : btCollisionWorld::ContactResultCallback {
        World3D* w = nullptr;
        Collider3D* t = nullptr;
        const btCollisionObject* self = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const ObjectInfo* info = InfoOf(o);
            if (!info || o == self) return false;
            Body3D* own = t->data_->attached.Get();
            if (info->isBody) {
                if (own && w->BodyOf(o) == own) return false;  // its own body
            } else {
                // Two triggers would find each other twice. The one with the lower serial does the
                // test, so the pair is reported from one side.
                if (info->trigger && info->serial < t->data_->serial) return false;  // tested from the other side
                if (!own && !info->hasBody) return false;  // two body-less colliders
            }
            return w->AnyLayersCollide(1u << (t->data_->layer & 31), info->layers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            // The test also yields points where the shapes are merely near. A trigger needs real
            // overlap, which is a negative distance.
            if (cp.getDistance() >= 0) return 0;
            // Bullet may pass the two objects in either order, so the trigger's own side has to be
            // found before the other side and its child index are read.
            bool selfFirst = w0->getCollisionObject() == self;
            const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            Collider3D* c = w->ColliderAt(other, selfFirst ? i1 : i0);
            if (!c || c == t) return 0;
            Body3D* own = t->data_->attached.Get();
            if (own && c->data_->attached.Get() == own) return 0;  // parts of one body
            if (!w->LayersCollide(t->data_->layer, c->data_->layer)) return 0;
            if (!w->Heard(*t, true) && !w->Heard(*c, true)) return 0;
            // Called for each overlapping point, so the same pair can arrive several times;
            // TouchPair receives the repeats.
            w->Touch(*t, *c, true, nullptr, true);
            return 0;
        }
    } tester;
    tester.w = this;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider3D* t = colliders_[i].Get();
        // Goes by what the shape was built as, not by the current isTrigger field, because that is
        // what the world holds until the next rebuild.
        if (!t || !t->data_->builtTrigger || !t->data_->object) continue;
        tester.t = t;
        tester.self = t->data_->object.get();
        // This test does not ask needBroadphaseCollision, which refuses all triggers. It uses the
        // filter above instead, which is how kinematic and resting bodies are found as well.
        world_->contactTest(t->data_->object.get(), tester);
    }
}

// ---------------------------------------------------------------- queries

bool World3D::Contains(Collider3D& c, const Vec3& point) {
    ColliderData& d = *c.data_;
    if (!d.shape.shape) return false;
    if (d.shape.closedMesh) {
        // A closed mesh holds the points it winds around (the winding number of its
        // triangles, in the shape's frame where the vertices carry the scale).
        btVector3 p = ShapeTransform(c).invXform(BT(point));
        // The sign depends on which way the triangles wind, so the absolute value is compared. One
        // half lies midway between 0 outside and 1 inside and leaves room for rounding.
        return std::fabs(WindingNumber(d.built, d.builtScale, V3(p))) > 0.5;
    }
    // What remains here is an open mesh, which encloses nothing and so contains no point.
    if (!d.shape.shape->isConvex()) return false;
    btGjkEpaSolver2::sResults res;
    // The point is tested as a ball of radius 0. A negative distance means it lies inside the
    // shape.
    btScalar dist = btGjkEpaSolver2::SignedDistance(BT(point), 0, static_cast<const btConvexShape*>(d.shape.shape.get()),
                                                    ShapeTransform(c), res);
    return dist < 0;
}

Bounds World3D::WorldBounds(Collider3D& c) {
    ColliderData& d = *c.data_;
    // Without a shape the bounds shrink to the collider's position, with no size.
    if (!d.shape.shape) return {c.transform().Position(), Vec3(0)};
    btVector3 mn, mx;
    d.shape.shape->getAabb(ShapeTransform(c), mn, mx);
    return Bounds::FromMinMax(V3(mn), V3(mx));
}

std::vector<RaycastHit3D> World3D::Ray(const Vec3& origin, const Vec3& direction, float distance, int mask, bool all) {
    std::vector<RaycastHit3D> hits;
    float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length is refused too. An infinite distance
    // passes, since that is the default for an unlimited ray.
    if (!(len > 1e-6f) || !std::isfinite(len) || std::isnan(distance) || distance <= 0) return hits;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return hits;
    // The end point must be finite for Bullet, so an infinite distance is cut down here. This has
    // to come after the checks and before the end point is computed.
    distance = std::min(distance, kUnlimited);
    Sync(false);
    Vec3 d = direction / len;
    struct Collector : btCollisionWorld::RayResultCallback {
        struct Raw {
            const btCollisionObject* object;
            int child;
            btScalar fraction;
            btVector3 normal;
        };
        std::vector<Raw> raw;
        // Objects are not filtered here, because one body can have parts on different layers.
        // Visible judges each hit collider below.
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // For a convex child of a compound Bullet reports the child's number in this field.
            // Without such information -1 is passed on, which is enough for ColliderAt when the
            // object has a single collider.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            raw.push_back({r.m_collisionObject, child, r.m_hitFraction, n});
            return m_closestHitFraction;  // keep every hit
        }
    } cb;
    btVector3 from = BT(origin), to = BT(origin + d * distance);
    world_->rayTest(from, to, cb);
    for (const auto& r : cb.raw) {
        Collider3D* c = ColliderAt(r.object, r.child);
        if (!c || !Visible(*c, mask)) continue;
        // A collider that contains the origin is not reported.
        if (Contains(*c, origin)) continue;
        RaycastHit3D h;
        h.collider = Ref<Collider3D>(c);
        h.body = c->data_->attached;
        // The fraction runs from 0 at the origin to 1 at the end of the ray, so 0.25 on a ray of 8
        // units is a distance of 2. The direction was normalized above, which keeps this in world
        // units whatever length the caller passed.
        h.distance = float(r.fraction) * distance;
        h.point = origin + d * h.distance;
        h.normal = SafeNormalize(V3(r.normal));
        h.isTrigger = c->data_->builtTrigger;
        hits.push_back(h);
    }
    SortHits(hits, all, [](const RaycastHit3D& h) { return h.distance; });
    return hits;
}

}  // namespace engine::physics3d
