/*
 * Keeps a Box2D world in step with the engine's bodies and colliders, and turns what the library
 * finds into touching pairs and query hits. A sync first creates or updates bodies, then lets
 * colliders build fixtures on them, and settles mass and pending forces last, because those depend
 * on the fixtures. Around a step, speed along frozen axes is cleared beforehand, and the poses of
 * awake bodies go back to their transforms afterwards. Both directions share transform version
 * numbers: a version equal to the recorded one means nobody else moved the object, so a pose
 * copied back is not mistaken for a teleport.
 */
#include "engine/physics2d/World2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::physics2d {

namespace {

b2Vec2 B2(const Vec2& v) { return {v.x, v.y}; }
Vec2 V2(const b2Vec2& v) { return {v.x, v.y}; }

// Dynamic has no case of its own: it takes the default, as would any value outside the enum.
b2BodyType LibraryType(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// Packs the three freeze switches into one word, so that ApplyProperties can tell by bit
// arithmetic which of them were newly set.
uint32_t FlagsOf(const Body2D& b) {
    return (b.freezePositionX ? FreezePositionX2D : 0u) | (b.freezePositionY ? FreezePositionY2D : 0u) |
           (b.freezeRotation ? FreezeRotation2D : 0u);
}

// ---- polygon preparation: Box2D takes convex outlines of 3 to 8 points ----

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    // Twice the signed area of the triangle o, a, b, positive for a left turn. With o (0,0), a
    // (1,0) and b (0,1) it is 1 * 1 - 0 * 0 = 1; swapping a and b gives -1.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for a counter-clockwise outline. The unit square (0,0), (1,0), (1,1),
// (0,1) adds up 0 + 1 + 1 + 0 = 2 and returns 1.
float SignedArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Walks the corners and fails at the first one that turns the other way from those before it.
// Either winding passes.
bool IsConvex(const std::vector<b2Vec2>& p) {
    int sign = 0;
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        // A corner on a straight edge, or one beside a repeated point, has no turning direction
        // and must not fix or contradict the sign.
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

// A polygon shape from a convex outline, or false when the outline is too small or
// degenerate for Box2D (which would assert, or silently make a unit box).
bool MakePolygon(const std::vector<b2Vec2>& in, b2PolygonShape& out) {
    // b2PolygonShape::Set welds points at this same distance, so welding here first shows how many
    // corners would really be left.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> pts;
    for (const b2Vec2& v : in) {
        // A NaN would also break the strict ordering that the sort below depends on.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        bool dup = false;
        for (const b2Vec2& w : pts)
            if (b2DistanceSquared(v, w) < weld * weld) dup = true;
        if (!dup) pts.push_back(v);
    }
    if (pts.size() < 3 || pts.size() > size_t(b2_maxPolygonVertices)) return false;
    // Convex hull (monotone chain), collinear points dropped.
    std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // A point enters the lower chain at most once and the upper chain at most once, so twice the
    // count is room enough.
    std::vector<b2Vec2> hull(pts.size() * 2);
    size_t k = 0;
    // Lower chain, from left to right. The last point is dropped while it does not make a left
    // turn towards the new one; for (0,0), (1,0), (2,0) the cross product is 0, so the middle
    // point goes.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Upper chain, from right to left, starting at the last point but one. The limit t keeps the
    // popping from eating into the finished lower chain.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the point the lower one began with, so that repeated last entry is
    // cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    // Welded points can still lie on one line. They leave a hull of two points or one with almost
    // no area, and both are refused.
    if (hull.size() < 3 || std::fabs(SignedArea(hull)) < 1e-6f) return false;
    out.Set(hull.data(), int32(hull.size()));
    return true;
}

// Needs a, b, c in counter-clockwise order. A point on an edge counts as inside.
bool InTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Convex pieces of a simple outline: itself when convex and small enough, a fan of
// pieces when convex and large, triangles by ear clipping otherwise.
std::vector<std::vector<b2Vec2>> ConvexPieces(std::vector<b2Vec2> p) {
    std::vector<std::vector<b2Vec2>> out;
    if (p.size() < 3) return out;
    // The clipping below takes a positive cross product for a convex corner, so the outline must
    // run counter-clockwise. A mirrored collider arrives the other way round.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p)) {
        if (p.size() <= size_t(b2_maxPolygonVertices)) {
            out.push_back(p);
        } else {
            // Every piece starts at p[0], and neighbours share the edge from p[0] to the last
            // point of the earlier piece, so no gap is left. With a limit of 8 the step is 6:
            // twelve points give p0, p1 to p7, then p0, p7 to p11. The loop condition ensures at
            // least two points besides p[0].
            for (size_t i = 1; i + 1 < p.size(); i += b2_maxPolygonVertices - 2) {
                std::vector<b2Vec2> piece{p[0]};
                for (size_t j = i; j < p.size() && piece.size() < size_t(b2_maxPolygonVertices); ++j) piece.push_back(p[j]);
                out.push_back(piece);
            }
        }
        return out;
    }
    // The ring of corners still to be clipped is held as indices, so that p itself stays unchanged
    // while the ring shrinks.
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        bool clipped = false;
        size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            size_t a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            // A reflex or flat corner cannot be cut off as an ear.
            if (Cross(p[a], p[b], p[c]) <= 1e-12f) continue;
            bool inside = false;
            // If another remaining corner lies in the triangle, cutting here would take in area
            // outside the outline or cross one of its edges.
            for (size_t j : idx)
                if (j != a && j != b && j != c && InTriangle(p[j], p[a], p[b], p[c])) {
                    inside = true;
                    break;
                }
            if (inside) continue;
            out.push_back({p[a], p[b], p[c]});
            // Dropping the tip makes its two neighbours adjacent. The scan then starts again,
            // because m and the positions in idx no longer hold.
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // a self-crossing outline: keep what was clipped
    }
    // The last three corners form the final triangle. After an early stop more than three remain,
    // and they are left out.
    if (idx.size() == 3) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return out;
}

// The 2D affine map local -> host frame: [m00 m10 m01 m11 tx ty] (columns, then translation).
void RelativeMap(const Transform& collider, const b2Vec2& framePos, float frameAngle, float out[6]) {
    // Turns world vectors by minus the frame angle, so scale and any angle relative to the frame
    // stay in the map. For a frame at (2,0) turned by 90 degrees and a collider at (2,1), the
    // offset (0,1) becomes the translation (1,0). The z components are dropped.
    const Mat4& m = collider.LocalToWorld();
    float c = std::cos(-frameAngle), s = std::sin(-frameAngle);
    auto rot = [&](float x, float y, float& ox, float& oy) {
        ox = c * x - s * y;
        oy = s * x + c * y;
    };
    rot(m[0].x, m[0].y, out[0], out[1]);
    rot(m[1].x, m[1].y, out[2], out[3]);
    rot(m[3].x - framePos.x, m[3].y - framePos.y, out[4], out[5]);
}

b2Vec2 Apply(const float m[6], const Vec2& p) {
    return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]};
}

// The tolerance grows with the value: about 1e-6 near zero and 1e-4 at 100. Without it, rounding
// in the matrices of a moving body would make its colliders look changed and rebuild their
// fixtures.
bool SameMap(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-6f * (1.0f + std::fabs(a[i]))) return false;
    return true;
}

// Gathers fixtures whose tree boxes meet the query box. Those boxes are larger than the shapes, so
// callers that need a true overlap must test it themselves.
struct QueryCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // Returning true keeps the query going to the next fixture.
        return true;
    }
};

bool Finite(const b2Vec2& p, float a) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(a); }

// Game code can produce non-finite poses (a division by zero); they never reach the
// library, whose trees cannot hold them. The last good pose stays.
void WarnNonFinite(const Object& o) {
    // One counter serves all objects, so a pose that is bad every frame cannot flood the log: ten
    // warnings are written in total.
    static int warned = 0;
    if (warned++ < 10) Log::Warning("ignoring a non-finite pose of " + o.Name() + " in the 2D world");
}

}  // namespace

// Drops z and measures the angle of the turned x axis as seen in the xy plane, in radians between
// -pi and pi. If that axis points straight along z, as after a quarter turn about y, it has no
// direction in the plane and the angle is 0.
void FramePose(const Transform& t, b2Vec2& position, float& angleRadians) {
    Vec3 p = t.Position();
    Vec3 x = t.Rotation() * Vec3(1, 0, 0);
    position = {p.x, p.y};
    angleRadians = (std::fabs(x.x) < 1e-12f && std::fabs(x.y) < 1e-12f) ? 0.0f : std::atan2(x.y, x.x);
}

// ---------------------------------------------------------------- world

World2D& World2D::Get() {
    // The core's registries first, so that they outlive this world at exit.
    World::Get();
    detail::Slots();
    static World2D w;
    return w;
}

World2D::World2D() {
    world_ = std::make_unique<b2World>(b2Vec2(Settings().gravity2d.x, Settings().gravity2d.y));
    world_->SetContactFilter(this);
    world_->SetContactListener(this);
    ResetSettings();
}

b2Body* World2D::NewLibraryBody(const b2BodyDef& def) {
    // An empty world starts afresh: the library's broad-phase tree and contact lists then keep no
    // trace of the bodies that came before, so a scene built again plays exactly as it did the
    // first time (the order of contacts, and with it every stack's settling, depends on them).
    if (world_->GetBodyCount() == 0 && !world_->IsLocked()) {
        // With no body left, no body pointer into the old world can be in use, and the lock test
        // rules out replacing it from within a library callback. Gravity, filter and listener
        // belong to the b2World, so they must be given to the new one again.
        b2Vec2 gravity = world_->GetGravity();
        world_ = std::make_unique<b2World>(gravity);
        world_->SetContactFilter(this);
        world_->SetContactListener(this);
    }
    return world_->CreateBody(&def);
}

// Also restores the layer matrix, so existing contacts have to be judged afresh at the next sync.
void World2D::ResetSettings() {
    matrix_.Reset();
    queriesHitTriggers = true;
    refilterAll_ = true;
}

// Contacts that already exist keep their earlier decision until they are refiltered. The flag
// leaves that to BeforeSync, which does it once however many layer pairs were changed.
void World2D::SetLayersCollide(int a, int b, bool collide) {
    matrix_.Set(a, b, collide);
    refilterAll_ = true;
}

// The fixture carries the collider's handle, not its address, and callers test the result for
// null. The cast is there because the user data getter is not const.
Collider2D* World2D::ColliderOf(const b2Fixture* f) const {
    return ColliderAtHandle(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Sensors get no library contacts at all: TriggerPass looks for their overlaps itself, whatever
// the body types.
bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return false;
    // Reads the layer recorded at the last sync, not the object's present one. SyncCollider
    // updates the record and refilters the fixtures together.
    return LayersCollide(ca->core_.layer, cb->core_.layer);
}

// Called when two fixtures start touching, before the solver answers that contact. This is where
// the speed of impact can still be read; ContactsOf uses it later for a fresh pair.
void World2D::BeginContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || (!Heard(*ca, true) && !Heard(*cb, true))) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Without manifold points there is no valid contact position, so the second body's centre of
    // mass stands in.
    b2Vec2 p = contact->GetManifold()->pointCount > 0 ? wm.points[0] : b->GetWorldCenter();
    // Velocity of fixture B's body relative to fixture A's. The library chooses which is A, so
    // ContactsOf may have to negate it.
    firstTouch_[contact] = b->GetLinearVelocityFromWorldPoint(p) - a->GetLinearVelocityFromWorldPoint(p);
}

// ---------------------------------------------------------------- registration

void World2D::AddBody(Body2D& b) {
    // A second call changes nothing. The library body is not made here but by PrepareBody in the
    // next sync, and attachDirty_ makes each collider search for its body again.
    if (b.registered_) return;
    b.registered_ = true;
    bodies_.emplace_back(&b);
    libraryStale_ = true;
    attachDirty_ = true;
}

// Here the user data is the Body2D's address. The static body that a collider makes for itself
// carries none, so it gives null.
Body2D* World2D::BodyOf(const b2Body* lb) {
    return reinterpret_cast<Body2D*>(const_cast<b2Body*>(lb)->GetUserData().pointer);
}

void World2D::RemoveBody(Body2D& b) {
    // Calling this for a body that is not registered does nothing.
    if (!b.registered_) return;
    b.registered_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), Ref<Body2D>(&b)), bodies_.end());
    libraryStale_ = true;
    // Its colliders fall back to a host of their own (or another body) at the next sync.
    for (auto& r : b.colliders_)
        if (Collider2D* c = r.Get()) {
            // Must come before host_ is cleared, since the fixtures are destroyed through it, and
            // before the library body goes, since that would free them and leave fixtures_ with
            // dangling pointers.
            DestroyFixtures(*c);
            c->host_ = nullptr;
            c->core_.attached.Reset();
            // Forces the next SyncCollider to rebuild, even if neither the shape nor the transform
            // has changed.
            c->core_.shapeDirty = true;
        }
    b.colliders_.clear();
    if (b.body_) world_->DestroyBody(b.body_);
    b.body_ = nullptr;
    // A body that comes back (a pooled object) starts at rest.
    b.pendingVelocity_ = {0, 0};
    b.pendingAngularVelocity_ = 0;
    b.pendingForce_ = b.pendingImpulse_ = {0, 0};
    b.pendingTorque_ = b.pendingAngularImpulse_ = 0;
    // The queue holds plain pointers that SyncPhases follows without a test, so a removed body
    // must not stay in it.
    if (b.finishQueued_) {
        finish_.erase(std::remove(finish_.begin(), finish_.end(), &b), finish_.end());
        b.finishQueued_ = false;
    }
    attachDirty_ = true;
}

const physics::ListenerCalls<Traits2D>& World2D::Calls() {
    static const physics::ListenerCalls<Traits2D> calls{
        {&ContactListener2D::EngineCollisionEnter2D, &ContactListener2D::EngineCollisionStay2D,
         &ContactListener2D::EngineCollisionExit2D},
        {&ContactListener2D::EngineTriggerEnter2D, &ContactListener2D::EngineTriggerStay2D,
         &ContactListener2D::EngineTriggerExit2D},
        {"EngineCollisionEnter2D", "EngineCollisionStay2D", "EngineCollisionExit2D", "EngineTriggerEnter2D",
         "EngineTriggerStay2D", "EngineTriggerExit2D"}};
    return calls;
}

// Fixtures go first: DestroyFixtures needs host_ and the attached body, and Detach clears the
// latter.
void World2D::ReleaseCollider(Collider2D& c) {
    DestroyFixtures(c);
    Detach(c);
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    c.host_ = nullptr;
}

void World2D::DestroyFixtures(Collider2D& c) {
    // A collider that has no host yet owns no fixtures in the library, so there is only the list
    // to clear.
    if (c.host_)
        for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
    c.fixtures_.clear();
    // The library works out mass, centre and inertia from the fixtures, so the body must be
    // weighed again.
    if (Body2D* b = c.core_.attached.Get()) MassChanged(*b);
}

// Only unlinks the collider from its body. Both callers destroy the fixtures beforehand.
void World2D::Detach(Collider2D& c) {
    if (Body2D* b = c.core_.attached.Get()) {
        auto& l = b->colliders_;
        l.erase(std::remove(l.begin(), l.end(), Ref<Collider2D>(&c)), l.end());
        MassChanged(*b);
    }
    c.core_.attached.Reset();
}

// ---------------------------------------------------------------- sync

void World2D::CreateBody(Body2D& b) {
    b2BodyDef def;
    def.type = LibraryType(b.bodyType);
    FramePose(b.transform(), def.position, def.angle);
    // The origin stands in for a bad pose, because a new body has no last good one to keep. The
    // transform's version is still recorded below, so the pose is looked at again only after
    // another change.
    if (!Finite(def.position, def.angle)) {
        WarnNonFinite(b.object());
        def.position = {0, 0};
        def.angle = 0;
    }
    // Velocities set before the library body existed are handed over here. The angular one is in
    // degrees per second, so 180 becomes about 3.14 radians per second.
    if (b.bodyType != BodyType2D::Static) {
        def.linearVelocity = B2(b.pendingVelocity_);
        def.angularVelocity = b.pendingAngularVelocity_ * kDeg2Rad;
    }
    def.gravityScale = b.gravityScale;
    def.linearDamping = b.linearDamping;
    def.angularDamping = b.angularDamping;
    def.fixedRotation = b.freezeRotation;
    def.bullet = b.continuous;
    // The library keeps this address, so the library body must be destroyed before the Body2D goes
    // away; RemoveBody does that.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body_ = NewLibraryBody(def);
    libraryStale_ = true;
    // These copies record what the library was told. ApplyProperties compares against them, so a
    // body just created needs no second round of setters.
    b.appliedType_ = b.bodyType;
    b.appliedGravityScale_ = b.gravityScale;
    b.appliedLinearDamping_ = b.linearDamping;
    b.appliedAngularDamping_ = b.angularDamping;
    b.appliedConstraints_ = FlagsOf(b);
    b.appliedContinuous_ = b.continuous;
    b.appliedMass_ = b.mass;
    // The colliders attach later in the same sync, so the mass can only be settled by FinishBody.
    b.massDirty_ = true;
    b.syncedVersion_ = b.transform().Version();
    b.lockedPosition_ = V2(def.position);
    // The pose as last exchanged with the library. CopyBackBody compares with it and leaves the
    // transform alone if the body has not moved.
    b.lastX_ = def.position.x;
    b.lastY_ = def.position.y;
    b.lastAngle_ = def.angle;
    // Gets even unmoved colliders past the early return in SyncCollider, so that they can build
    // their fixtures on the new body.
    attachDirty_ = true;
}

// Pushes properties and mass of one body without a full sync. The pose and the pending forces are
// not touched.
void World2D::Refresh(Body2D& b) {
    if (!b.body_) return;
    ApplyProperties(b);
    if (b.massDirty_) ApplyMass(b);
}

void World2D::ApplyProperties(Body2D& b) {
    b2Body* lb = b.body_;
    if (b.appliedType_ != b.bodyType) {
        b.appliedType_ = b.bodyType;
        lb->SetType(LibraryType(b.bodyType));
        // Contacts and damping do not slow a kinematic body, so the speed it had as a dynamic one
        // would carry it on for good.
        if (b.bodyType == BodyType2D::Kinematic) {
            lb->SetLinearVelocity({0, 0});
            lb->SetAngularVelocity(0);
        }
        lb->SetAwake(true);
        // SetType makes the library recompute the mass from densities, which overwrites the mass
        // asked for in Body2D.
        b.massDirty_ = true;
    }
    // The inner assignment updates the record and passes the same value on.
    if (b.appliedGravityScale_ != b.gravityScale) lb->SetGravityScale(b.appliedGravityScale_ = b.gravityScale);
    if (b.appliedLinearDamping_ != b.linearDamping) lb->SetLinearDamping(b.appliedLinearDamping_ = b.linearDamping);
    if (b.appliedAngularDamping_ != b.angularDamping)
        lb->SetAngularDamping(b.appliedAngularDamping_ = b.angularDamping);
    uint32_t flags = FlagsOf(b);
    if (b.appliedConstraints_ != flags) {
        // Only bits that were clear before: going from X frozen to X and Y frozen leaves just Y.
        uint32_t added = flags & ~b.appliedConstraints_;
        // Freezing an axis holds the body where it is now. Both coordinates are read, but an axis
        // frozen earlier already stands at its lock, because CopyBackBody puts it back there.
        if (added & (FreezePositionX2D | FreezePositionY2D)) b.lockedPosition_ = V2(lb->GetPosition());
        b.appliedConstraints_ = flags;
        lb->SetFixedRotation(b.freezeRotation);
        lb->SetAwake(true);
        b.massDirty_ = true;  // fixed rotation resets the mass data
    }
    if (b.appliedContinuous_ != b.continuous) lb->SetBullet(b.appliedContinuous_ = b.continuous);
    if (b.appliedMass_ != b.mass) {
        b.appliedMass_ = b.mass;
        b.massDirty_ = true;
    }
}

void World2D::ApplyMass(Body2D& b) {
    b.massDirty_ = false;
    b2Body* lb = b.body_;
    // Only dynamic bodies have mass in the library. The flag is cleared all the same, and a later
    // change of type sets it again.
    if (!lb || lb->GetType() != b2_dynamicBody) return;
    // Lets the library derive centre and inertia from the fixtures' densities, as a base for the
    // scaling below.
    lb->ResetMassData();
    // A mass that is zero, negative or not finite leaves the density-based values in force.
    if (!(b.mass > 0) || !std::isfinite(b.mass)) return;
    b2MassData md;
    lb->GetMassData(&md);
    // Squared distance from the body's origin to its centre of mass, for moving the inertia
    // between the two.
    float cc = b2Dot(md.center, md.center);
    // Centre and inertia mean something only if at least one attached collider has both fixtures
    // and a positive density.
    bool fromShapes = false;
    for (const auto& r : b.colliders_)
        if (Collider2D* c = r.Get(); c && !c->fixtures_.empty() && c->density > 0) fromShapes = true;
    if (fromShapes && md.mass > 0) {
        float central = md.I - md.mass * cc;
        central *= b.mass / md.mass;
        md.mass = b.mass;
        md.I = central + b.mass * cc;
    } else {
        // Without usable shapes the body acts as a point mass at its origin. An inertia of 0 means
        // that torques do not turn it.
        md.mass = b.mass;
        md.center = {0, 0};
        md.I = 0;
    }
    lb->SetMassData(&md);
}

// Needs an existing library body; PrepareBody creates it first.
void World2D::SyncBody(Body2D& b) {
    uint64_t v = b.transform().Version();
    if (v == b.syncedVersion_) return;
    // Recorded before the pose is tested, so a non-finite pose warns once per change and not at
    // every sync.
    b.syncedVersion_ = v;
    b2Vec2 p;
    float a;
    FramePose(b.transform(), p, a);
    if (!Finite(p, a)) return WarnNonFinite(b.object());
    const b2Transform& cur = b.body_->GetTransform();
    // The version also changes for things the library does not see, such as a new z or scale. The
    // angle is read from the rotation, which wraps it into the same range as FramePose, and small
    // rounding differences are allowed.
    if (cur.p.x == p.x && cur.p.y == p.y && std::fabs(cur.q.GetAngle() - a) < 1e-7f) return;
    // A teleport: the velocity stays.
    b.body_->SetTransform(p, a);
    b.body_->SetAwake(true);
    // A frozen body takes its lock along. Otherwise CopyBackBody would pull it back to the old
    // place after the step.
    b.lockedPosition_ = V2(p);
    b.lastX_ = p.x;
    b.lastY_ = p.y;
    b.lastAngle_ = a;
    // Moving a static or kinematic body does not wake the sleepers it lands on, so dynamic bodies
    // around its new place are woken by hand.
    if (b.bodyType != BodyType2D::Dynamic)
        for (b2Fixture* f = b.body_->GetFixtureList(); f; f = f->GetNext()) WakeAround(f->GetAABB(0));
}

// Goes by boxes alone, so it may also wake a body that is near without touching.
void World2D::WakeAround(const b2AABB& box) {
    QueryCollector q;
    world_->QueryAABB(&q, box);
    for (b2Fixture* f : q.found)
        if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
}

void World2D::SyncCollider(Collider2D& c, bool full) {
    const Transform& t = c.object().transform();
    uint64_t v = t.Version();
    int layer = c.object().Layer();
    if (layer != c.core_.layer) {
        // Written before the refilter, because ShouldCollide reads the recorded layer when the
        // library asks again.
        c.core_.layer = layer;
        for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
    bool moved = v != c.core_.syncedVersion;
    bool changed = c.core_.shapeDirty;
    // These fields and the shared material can be changed without setting shapeDirty, so a full
    // sync compares their values with those last built.
    if (full && !changed) {
        // Without a material, the defaults of PhysicsMaterial2D apply. Rebuild must use the same
        // two numbers, or a collider without material would rebuild at each full sync.
        float friction = c.material ? c.material->friction : 0.4f;
        float bounciness = c.material ? c.material->bounciness : 0.0f;
        changed = c.isTrigger != c.core_.builtTrigger || c.density != c.builtDensity_ || friction != c.builtFriction_ ||
                  bounciness != c.builtBounciness_ || !c.HasShape(c.built_);
    }
    if (!moved && !changed && !attachDirty_) return;
    c.core_.syncedVersion = v;
    Ref<Body2D> body = FindBody(c);
    Body2D* bp = body.Get();
    b2Vec2 fp;
    float fa;
    FramePose(bp ? bp->transform() : t, fp, fa);
    float rel[6];
    RelativeMap(t, fp, fa, rel);
    // For a collider riding on a body the map stays the same while both move together, so no
    // fixture is touched. Without a body the frame is its own transform, and a uniform scale of 2
    // gives [2 0 0 2 0 0] wherever it stands: only scale or tilt leads to a rebuild.
    bool rebuild = changed || body != c.core_.attached || !c.host_ || !SameMap(rel, c.rel_);
    if (rebuild) {
        Rebuild(c, bp, rel);
    } else if (!bp && c.ownBody_ && Finite(fp, fa)) {
        // A body-less collider that only moved.
        const b2Transform& cur = c.ownBody_->GetTransform();
        // Skipped if the pose is the same, to leave sleeping neighbours asleep. A non-finite pose
        // never gets here, so the static body keeps its last place.
        if (cur.p.x != fp.x || cur.p.y != fp.y || std::fabs(cur.q.GetAngle() - fa) > 1e-7f) {
            c.ownBody_->SetTransform(fp, fa);
            for (b2Fixture* f : c.fixtures_) WakeAround(f->GetAABB(0));
        }
    }
}

void World2D::Rebuild(Collider2D& c, Body2D* body, const float rel[6]) {
    // Has to run while host_ and the attached body are still the old ones, since both are about to
    // be replaced.
    DestroyFixtures(c);
    b2Vec2 fp;
    float fa;
    FramePose(body ? body->transform() : c.transform(), fp, fa);
    if (!Finite(fp, fa)) {
        WarnNonFinite(c.object());
        fp = {0, 0};
        fa = 0;
    }
    if (body) {
        // A collider on a Body2D needs no static body of its own, and the fixtures on that one are
        // already gone.
        if (c.ownBody_) world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
        // On a rebuild for the same body the collider is already in its list, and adding it again
        // would make a duplicate.
        if (c.core_.attached.Get() != body) {
            Detach(c);
            c.core_.attached = Ref<Body2D>(body);
            body->colliders_.emplace_back(&c);
        }
        // The library body exists by now, because SyncPhases prepares bodies before colliders.
        c.host_ = body->body_;
        MassChanged(*body);
    } else {
        Detach(c);
        if (!c.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = fp;
            def.angle = fa;
            c.ownBody_ = NewLibraryBody(def);
        } else {
            c.ownBody_->SetTransform(fp, fa);
        }
        c.host_ = c.ownBody_;
    }
    // From here down to the layer, the state being built is recorded for SyncCollider to compare
    // against next time.
    std::copy(rel, rel + 6, c.rel_);
    c.core_.shapeDirty = false;
    c.built_ = c.LocalShape();
    c.core_.builtTrigger = c.isTrigger;
    c.builtDensity_ = c.density;
    c.builtFriction_ = c.material ? c.material->friction : 0.4f;
    c.builtBounciness_ = c.material ? c.material->bounciness : 0.0f;
    c.core_.layer = c.object().Layer();

    b2FixtureDef def;
    // Negative densities count as 0 for the library, while builtDensity_ keeps the raw value so
    // that the comparison in SyncCollider still matches.
    def.density = std::max(0.0f, c.density);
    def.friction = c.builtFriction_;
    def.restitution = c.builtBounciness_;
    def.isSensor = c.isTrigger;
    def.userData.pointer = c.core_.handle;
    // CreateFixture copies the shape, so each shape passed in may be a local variable.
    auto add = [&](const b2Shape& s) {
        def.shape = &s;
        c.fixtures_.push_back(c.host_->CreateFixture(&def));
    };
    const Shape2D& sh = c.built_;
    if (sh.kind == Shape2D::Kind::Circle) {
        // The column lengths of the map are the scales along the collider's x and y axes. A circle
        // cannot become an ellipse, so the larger wins: radius 0.5 with scales 2 and 1 gives 1.
        float sx = std::sqrt(rel[0] * rel[0] + rel[1] * rel[1]);
        float sy = std::sqrt(rel[2] * rel[2] + rel[3] * rel[3]);
        float r = std::fabs(sh.radius) * std::max(sx, sy);
        b2Vec2 center = Apply(rel, sh.center);
        // A circle that is too small or not finite gets no fixture. The collider then stays
        // attached with an empty fixture list.
        if (r > 1e-4f && std::isfinite(r) && std::isfinite(center.x) && std::isfinite(center.y)) {
            b2CircleShape cs;
            cs.m_p = center;
            cs.m_radius = r;
            add(cs);
        }
    } else {
        std::vector<b2Vec2> pts;
        pts.reserve(sh.points.size());
        // Scale and offset are baked into the points, because a library body has only a position
        // and an angle.
        for (const Vec2& p : sh.points) pts.push_back(Apply(rel, p));
        for (const auto& piece : ConvexPieces(pts)) {
            b2PolygonShape ps;
            // A degenerate piece is left out and the others are kept.
            if (MakePolygon(piece, ps)) add(ps);
        }
    }
    c.host_->SetAwake(true);
    // Sleeping dynamic bodies would otherwise not notice that a shape beside them appeared or
    // changed.
    for (b2Fixture* f : c.fixtures_) WakeAround(f->GetAABB(0));
}

// Must cover whatever PrepareBody and FinishBody act on. A new property in ApplyProperties needs a
// line here too, or a change to it goes unnoticed unless fullWalk is set.
bool World2D::Unchanged(const Body2D& b) const {
    if (!b.body_ || b.massDirty_) return false;
    if (b.appliedType_ != b.bodyType || b.appliedMass_ != b.mass || b.appliedGravityScale_ != b.gravityScale ||
        b.appliedLinearDamping_ != b.linearDamping || b.appliedAngularDamping_ != b.angularDamping ||
        b.appliedConstraints_ != FlagsOf(b) || b.appliedContinuous_ != b.continuous)
        return false;
    if (b.pendingForce_.x != 0 || b.pendingForce_.y != 0 || b.pendingImpulse_.x != 0 || b.pendingImpulse_.y != 0 ||
        b.pendingTorque_ != 0 || b.pendingAngularImpulse_ != 0)
        return false;
    return b.syncedVersion_ == b.object().transform().Version();
}

// The flag keeps a body from being listed twice without searching the list.
void World2D::QueueFinish(Body2D& b) {
    if (b.finishQueued_) return;
    b.finishQueued_ = true;
    finish_.push_back(&b);
}

// The skeleton's walk, minus the calls that cannot do anything: an unchanged body's
// PrepareBody and FinishBody touch neither the library nor the body. Bodies are still
// prepared in their order (a moved body's place in the broad phase's move buffer decides
// the order of its new contacts); finishing a body (mass data, pending forces) concerns
// that body alone, so the queue's order does not matter.
void World2D::SyncPhases(bool full) {
    BeforeSync();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body2D* b = bodies_[i].Get();
        if (!b || (!fullWalk && Unchanged(*b))) continue;
        PrepareBody(*b);
        QueueFinish(*b);
    }
    // Colliders come second because they need their host's library body. Fixtures made or removed
    // here change a body's mass, which the finishing pass below then settles.
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (Collider2D* c = colliders_[i].Get()) SyncCollider(*c, full);
    // Cleared only after all colliders have seen it.
    attachDirty_ = false;
    if (fullWalk) {
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (Body2D* b = bodies_[i].Get()) FinishBody(*b);
    } else {
        // FinishBody queues nothing, so the list stays as it is while it runs.
        for (Body2D* b : finish_) FinishBody(*b);
    }
    // Done in both modes, since the full walk fills the queue as well without using it.
    for (Body2D* b : finish_) b->finishQueued_ = false;
    finish_.clear();
    AfterSync();
}

void World2D::BeforeSync() {
    if (refilterAll_) {
        refilterAll_ = false;
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
}

void World2D::PrepareBody(Body2D& b) {
    // A body just made passes through the next two calls without effect, as its records already
    // match. Properties come before the pose so that a teleport has the last word on the lock
    // position.
    if (!b.body_) CreateBody(b);
    ApplyProperties(b);
    SyncBody(b);
}

void World2D::FinishBody(Body2D& b) {
    if (!b.body_) return;
    // Has to precede the impulses below, whose effect on velocity depends on mass and inertia.
    if (b.massDirty_) ApplyMass(b);
    if (b.bodyType == BodyType2D::Dynamic) {
        b2Body* lb = b.body_;
        // The calls wake the body, so zero values are held back to let a sleeping body sleep on.
        if (b.pendingForce_.x != 0 || b.pendingForce_.y != 0) lb->ApplyForceToCenter(B2(b.pendingForce_), true);
        if (b.pendingImpulse_.x != 0 || b.pendingImpulse_.y != 0)
            lb->ApplyLinearImpulseToCenter(B2(b.pendingImpulse_), true);
        if (b.pendingTorque_ != 0) lb->ApplyTorque(b.pendingTorque_, true);
        if (b.pendingAngularImpulse_ != 0) lb->ApplyAngularImpulse(b.pendingAngularImpulse_, true);
    }
    // Cleared for the other body types as well, so a force given to a static body does not fire
    // once it turns dynamic.
    b.pendingForce_ = b.pendingImpulse_ = {0, 0};
    b.pendingTorque_ = b.pendingAngularImpulse_ = 0;
}

// ---------------------------------------------------------------- step

void World2D::MarkAwake() {
    if (libraryStale_) {
        // Runs parallel to bodies_, index by index, with null where there is no body. It has to be
        // rebuilt whenever bodies are added, removed or created.
        library_.assign(bodies_.size(), nullptr);
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (Body2D* b = bodies_[i].Get()) library_[i] = b->body_;
        libraryStale_ = false;
    }
    // Existing marks survive the resize. The call from CopyBack therefore adds to the marks set
    // before the step, and a body that fell asleep during it is still copied.
    awake_.resize(bodies_.size(), 0);
    if (fullWalk) {
        std::fill(awake_.begin(), awake_.end(), uint8_t(1));
        return;
    }
    // A sleeping body costs a look at its library flags, nothing more.
    for (size_t i = 0; i < library_.size(); ++i)
        if (b2Body* lb = library_[i]; lb && lb->IsAwake() && lb->GetType() != b2_staticBody) awake_[i] = 1;
}

void World2D::BeforeStep() {
    // Read anew for each step, so a change of gravity takes effect at the next one.
    const Vec2 g = Settings().gravity2d;
    world_->SetGravity({g.x, g.y});
    // Bodies awake now may move in the step and be put to sleep at its end; a body asleep
    // now that the step moves (woken by a neighbour) is awake after it.
    MarkAwake();
    // Frozen axes: no velocity along them during the step (a sleeping body has none).
    for (size_t i = 0; i < awake_.size(); ++i) {
        if (!awake_[i]) continue;
        Body2D* b = bodies_[i].Get();
        if (!b || !b->body_ || b->bodyType != BodyType2D::Dynamic) continue;
        if (b->freezePositionX || b->freezePositionY) {
            b2Vec2 v = b->body_->GetLinearVelocity();
            if (b->freezePositionX) v.x = 0;
            if (b->freezePositionY) v.y = 0;
            b->body_->SetLinearVelocity(v);
        }
    }
    // The entries are keyed by contact address and belong to one step; the library may reuse such
    // an address later.
    firstTouch_.clear();
}

// Eight iterations for velocities and three for positions.
void World2D::StepLibrary() { world_->Step(Settings().fixedStep, 8, 3); }

void World2D::CopyBack() {
    MarkAwake();
    // In the order of the bodies (a body on a child of another body's object reads its
    // parent's pose as already copied, as it always did).
    for (size_t i = 0; i < awake_.size(); ++i) {
        if (!awake_[i]) continue;
        // Leaves the list clean, so the next BeforeStep starts without old marks.
        awake_[i] = 0;
        if (Body2D* b = bodies_[i].Get()) CopyBackBody(*b);
    }
}

void World2D::CopyBackBody(Body2D& body) {
    Body2D* b = &body;
    if (!b->body_ || b->bodyType == BodyType2D::Static) return;
    b2Body* lb = b->body_;
    // Contacts may still have pushed the body along a frozen axis during the step, so its position
    // is put back to the lock and that part of its velocity removed.
    if (b->bodyType == BodyType2D::Dynamic && (b->freezePositionX || b->freezePositionY)) {
        b2Vec2 p = lb->GetPosition();
        b2Vec2 v = lb->GetLinearVelocity();
        if (b->freezePositionX) p.x = b->lockedPosition_.x, v.x = 0;
        if (b->freezePositionY) p.y = b->lockedPosition_.y, v.y = 0;
        // SetTransform also updates the broad phase, so it is called only if the lock changed
        // something.
        if (p != lb->GetPosition()) lb->SetTransform(p, lb->GetAngle());
        lb->SetLinearVelocity(v);
    }
    const b2Transform& xf = lb->GetTransform();
    // This angle is not wrapped, so differences stay small across half a turn: from 3.1 to 3.2
    // radians gives 0.1, where wrapped angles would give nearly a full turn backwards.
    float angle = lb->GetAngle();
    // Exact comparison works here, as these are stored copies of the same values.
    if (xf.p.x == b->lastX_ && xf.p.y == b->lastY_ && angle == b->lastAngle_) return;
    Transform& t = b->object().transform();
    // A different version means the transform was changed after the last sync. That change wins:
    // nothing is written over it, and the next SyncBody carries it to the library.
    if (b->syncedVersion_ == t.Version()) {
        // Dynamic bodies, and kinematic ones that move by their own velocity. A root's
        // local pose is its world pose (no world matrices to rebuild).
        float deltaDeg = (angle - b->lastAngle_) * kRad2Deg;
        bool root = !b->object().ParentPtr();
        Vec3 pos = root ? t.LocalPosition() : t.Position();
        Quat rot = root ? t.LocalRotation() : t.Rotation();
        // The library knows no z, so the transform keeps its own.
        Vec3 to{xf.p.x, xf.p.y, pos.z};
        // Only the turn about z since the last copy is applied, so a tilt about other axes
        // survives. Without a turn the rotation is left alone and gathers no rounding error.
        if (deltaDeg != 0) {
            rot = AngleAxis(deltaDeg, {0, 0, 1}) * rot;
            if (root) t.SetLocalPose(to, rot);
            else t.SetPositionAndRotation(to, rot);
        } else if (root) {
            t.SetLocalPosition(to);
        } else {
            t.SetPosition(to);
        }
        // The write above raised the version. Recording it keeps the next sync from treating the
        // step's own motion as a teleport.
        b->syncedVersion_ = t.Version();
        // Colliders riding on the body moved with it.
        for (auto& cr : b->colliders_)
            if (Collider2D* c = cr.Get()) c->core_.syncedVersion = c->object().transform().Version();
    }
    b->lastX_ = xf.p.x;
    b->lastY_ = xf.p.y;
    b->lastAngle_ = angle;
}

// ---------------------------------------------------------------- pairs

void World2D::Touch(Collider2D& x, Collider2D& y, bool trigger, b2Contact* contact) {
    bool first = false;
    PairT& p = TouchPair(x, y, trigger, first);
    if (first) p.contacts.clear();
    // Several fixtures of one collider pair (split polygons) add up their contacts.
    if (contact) p.contacts.push_back(contact);
}

// Contact points (normals from a to b) and b's velocity relative to a's.
void World2D::ContactsOf(const PairT& p, std::vector<ContactPoint2D>& points, Vec2& relativeVelocity) const {
    // The pair's own order decides the direction of normals and velocity, not the library's.
    Collider2D* a = p.a.Get();
    bool first = true;
    for (b2Contact* contact : p.contacts) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // The library's normal points from fixture A to fixture B, so it is flipped if the pair's
        // first collider is fixture B.
        bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == a;
        b2Vec2 n = aIsFixtureA ? wm.normal : -wm.normal;
        int count = contact->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i) points.push_back({V2(wm.points[i]), V2(n), wm.separations[i]});
        // All contacts supply points, but only the first one supplies the relative velocity.
        if (!first) continue;
        first = false;
        b2Body* ba = (aIsFixtureA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
        b2Body* bb = (aIsFixtureA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
        auto ft = firstTouch_.find(contact);
        // For a pair that just met, the velocities now already include the bounce or stop, so the
        // one noted in BeginContact is used, negated if the order is swapped.
        if (p.fresh && ft != firstTouch_.end()) {
            relativeVelocity = V2(aIsFixtureA ? ft->second : -ft->second);
        } else {
            // A lasting pair is measured from the present velocities at the first contact point.
            b2Vec2 at = count > 0 ? wm.points[0] : bb->GetWorldCenter();
            relativeVelocity = V2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
        }
    }
}

bool IsContactListener2D(const Component& c) { return physics::IsListener<ContactListener2D>(c); }

bool HasContactListener2D(const Object& o) { return physics::HasListener<ContactListener2D>(o); }

void World2D::CollectLibraryPairs() {
    // Solid contacts from the library (at least one dynamic body).
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
        // The library also lists contacts whose boxes meet while the shapes do not.
        if (!ct->IsTouching()) continue;
        Collider2D* a = ColliderOf(ct->GetFixtureA());
        Collider2D* b = ColliderOf(ct->GetFixtureB());
        // The layers are tested again because a contact from before a matrix change stays in the
        // list until the library has refiltered it.
        if (!a || !b || a == b || !LayersCollide(a->core_.layer, b->core_.layer)) continue;
        // Pairs nothing listens to are not kept.
        if (!Heard(*a, true) && !Heard(*b, true)) continue;
        Touch(*a, *b, false, ct);
    }
}

void World2D::TriggerPass() {
    // For every body kind.
    QueryCollector q;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* t = colliders_[i].Get();
        // Goes by what the fixtures were built as, since isTrigger may have been changed after the
        // last build.
        if (!t || !t->core_.builtTrigger || t->fixtures_.empty()) continue;
        for (b2Fixture* f : t->fixtures_) {
            b2AABB box;
            // Takes the tight box of the shape, which is smaller than the one kept in the
            // library's tree.
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            q.found.clear();
            world_->QueryAABB(&q, box);
            for (b2Fixture* g : q.found) {
                Collider2D* o = ColliderOf(g);
                if (!o || o == t) continue;
                // Two triggers meet once, from the one with the lower serial.
                if (o->core_.builtTrigger && o->core_.serial < t->core_.serial) continue;
                Body2D* bt = t->core_.attached.Get();
                Body2D* bo = o->core_.attached.Get();
                if (!bt && !bo) continue;  // two body-less colliders report nothing
                if (bt && bt == bo) continue;  // parts of one body
                if (!LayersCollide(t->core_.layer, o->core_.layer)) continue;
                if (!Heard(*t, true) && !Heard(*o, true)) continue;
                // The query compared boxes only, so the shapes are now tested exactly. Trigger
                // pairs pass no contact and so have no contact points.
                if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                  g->GetBody()->GetTransform()))
                    Touch(*t, *o, true, nullptr);
            }
        }
    }
}

// ---------------------------------------------------------------- delivery

// ---------------------------------------------------------------- queries

std::vector<RaycastHit2D> World2D::Ray(const Vec2& origin, const Vec2& direction, float distance, int mask, bool all) {
    std::vector<RaycastHit2D> hits;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return hits;
    float len = glm::length(direction);
    // Written as a negation so that a NaN length also ends up here.
    if (!(len > 1e-6f) || !std::isfinite(len)) {
        // No direction: the origin point itself is tested.
        for (auto& r : PointOverlap(origin, mask, all)) {
            RaycastHit2D h;
            h.collider = r;
            h.body = r->core_.attached;
            h.point = origin;
            hits.push_back(h);
        }
        return hits;
    }
    if (std::isnan(distance) || distance <= 0) return hits;
    // An infinite distance is cut to kUnlimited before it is multiplied into the end point.
    distance = std::min(distance, kUnlimited);
    // Queries sync first, so they see transforms moved since the last step.
    Sync(false);
    struct Collector : b2RayCastCallback {
        std::vector<std::pair<b2Fixture*, RaycastHit2D>> raw;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            RaycastHit2D h;
            h.point = V2(p);
            h.normal = V2(n);
            h.fraction = fraction;
            raw.emplace_back(f, h);
            // Returning 1 leaves the ray at full length, while a smaller value would cut off what
            // lies beyond.
            return 1;  // every hit; sorted afterwards
        }
    } cb;
    Vec2 d = direction / len;
    b2Vec2 p1 = B2(origin), p2 = B2(origin + d * distance);
    world_->RayCast(&cb, p1, p2);
    for (auto& [f, h] : cb.raw) {
        Collider2D* c = ColliderOf(f);
        if (!c || !Visible(*c, mask)) continue;
        // A collider that contains the origin is not reported (split polygons included).
        bool contains = false;
        // All pieces are tested, since a ray starting in one piece would otherwise report the
        // inner edge shared with the next.
        for (b2Fixture* g : c->fixtures_)
            if (g->TestPoint(p1)) contains = true;
        if (contains) continue;
        h.collider = Ref<Collider2D>(c);
        h.body = c->core_.attached;
        // The fraction is relative to the ray's full length: 0.25 of a distance of 8 is 2.
        h.distance = h.fraction * distance;
        hits.push_back(h);
    }
    SortHits(hits, all, [](const RaycastHit2D& h) { return h.fraction; });
    return hits;
}

std::vector<RaycastHit2D> World2D::CircleSweep(const Vec2& origin, float radius, const Vec2& direction,
                                               float distance, int mask, bool all) {
    std::vector<RaycastHit2D> hits;
    // Without a usable radius the sweep is just a ray.
    if (!(radius > 0) || !std::isfinite(radius)) return Ray(origin, direction, distance, mask, all);
    float len = glm::length(direction);
    // Without direction or distance the circle is tested where it stands. Ray differs here: with a
    // valid direction and no distance it returns nothing.
    if (!(len > 1e-6f) || !std::isfinite(len) || std::isnan(distance) || distance <= 0) {
        for (auto& r : CircleOverlap(origin, radius, mask, all)) {
            RaycastHit2D h;
            h.collider = r;
            h.body = r->core_.attached;
            h.point = origin;
            hits.push_back(h);
        }
        return hits;
    }
    distance = std::min(distance, kUnlimited);
    Sync(false);
    Vec2 d = direction / len;
    Vec2 end = origin + d * distance;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform start(B2(origin), b2Rot(0));
    b2AABB box;
    // Encloses the circle's whole path: radius 1 from (0,0) to (4,0) gives the box from (-1,-1) to
    // (5,1).
    box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    QueryCollector q;
    world_->QueryAABB(&q, box);
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !Visible(*c, mask)) continue;
        const b2Transform& xf = f->GetBody()->GetTransform();
        RaycastHit2D h;
        h.collider = Ref<Collider2D>(c);
        h.body = c->core_.attached;
        // Tested separately because b2ShapeCast reports no hit for shapes that overlap from the
        // start.
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, start, xf)) {
            // Overlapping at the start: a hit at distance 0.
            h.point = origin;
            h.normal = -d;
            hits.push_back(h);
            continue;
        }
        b2ShapeCastInput in;
        in.proxyA.Set(f->GetShape(), 0);
        in.proxyB.Set(&circle, 0);
        in.transformA = xf;
        in.transformB = start;
        // The fixture stands still as proxy A and the circle moves as proxy B, so lambda is the
        // fraction of the sweep covered at the hit.
        in.translationB = B2(d * distance);
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in) || out.lambda > 1.0f) continue;
        h.fraction = out.lambda;
        h.distance = out.lambda * distance;
        h.point = V2(out.point);
        Vec2 n = V2(out.normal);
        // Turns the normal to face against the motion, the same side as for a hit at the start.
        h.normal = glm::dot(n, d) > 0 ? -n : n;
        hits.push_back(h);
    }
    SortHits(hits, all, [](const RaycastHit2D& h) { return h.fraction; });
    return hits;
}

std::vector<Ref<Collider2D>> World2D::CircleOverlap(const Vec2& center, float radius, int mask, bool all) {
    std::vector<Ref<Collider2D>> out;
    // A radius that is zero, negative or not finite falls back to testing the centre point.
    if (!(radius > 0) || !std::isfinite(radius)) return PointOverlap(center, mask, all);
    Sync(false);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(B2(center), b2Rot(0));
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    QueryCollector q;
    world_->QueryAABB(&q, box);
    std::vector<Collider2D*> found;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        // A collider split into several pieces is reported once, and its further pieces skip the
        // exact test.
        if (!c || !Visible(*c, mask) || std::find(found.begin(), found.end(), c) != found.end()) continue;
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) found.push_back(c);
    }
    // The order of the tree depends on what happened before, so results are sorted by serial. With
    // all unset, the lowest serial is the one returned.
    std::sort(found.begin(), found.end(), [](Collider2D* x, Collider2D* y) { return x->core_.serial < y->core_.serial; });
    for (Collider2D* c : found) {
        out.emplace_back(c);
        if (!all) break;
    }
    return out;
}

std::vector<Ref<Collider2D>> World2D::PointOverlap(const Vec2& point, int mask, bool all) {
    std::vector<Ref<Collider2D>> out;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return out;
    Sync(false);
    // The tree can only be asked for a box, so a tiny one is put around the point; TestPoint below
    // gives the exact answer.
    b2AABB box;
    box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
    box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
    QueryCollector q;
    world_->QueryAABB(&q, box);
    std::vector<Collider2D*> found;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !Visible(*c, mask) || std::find(found.begin(), found.end(), c) != found.end()) continue;
        if (f->TestPoint(B2(point))) found.push_back(c);
    }
    // Same order as in CircleOverlap, so a single result does not depend on the tree here either.
    std::sort(found.begin(), found.end(), [](Collider2D* x, Collider2D* y) { return x->core_.serial < y->core_.serial; });
    for (Collider2D* c : found) {
        out.emplace_back(c);
        if (!all) break;
    }
    return out;
}

}  // namespace engine::physics2d
