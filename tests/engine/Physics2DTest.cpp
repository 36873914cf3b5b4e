// 2D physics through the component API: trigger and contact reporting for every body
// kind, queued callbacks that change bodies, queries, forces and constraints.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/World2D.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

// Logs "<id>.<event>:<other object>" for every contact and trigger callback.
class Probe2D : public Component, public ContactListener2D {
public:
    // Starts each event of this probe, so it should be unique within a test: the counts tell
    // probes apart by this text alone.
    std::string id;
    // Runs inside the callback, after the event has been logged. A handler that captures test
    // locals by reference must not be called after that test body has ended.
    std::function<void(const Collision2D&)> onEnter;
    // One list shared by all probes, so the order of events between objects can be checked. It
    // lives as long as the process and must be cleared before each use; take a copy to keep a
    // result.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> e;
        return e;
    }
    static void Describe(TypeBuilder<Probe2D>& t) { t.Field("id", &Probe2D::id); }
    // Gives the name of the object that holds the collider, not of the one that holds the body. A
    // collider destroyed before the report arrives reads as "?".
    static std::string Name(const Ref<Collider2D>& c) { return c ? c->object().Name() : "?"; }
    void EngineCollisionEnter2D(const Collision2D& c) override {
        Events().push_back(id + ".enter:" + Name(c.collider));
        if (onEnter) onEnter(c);
    }
    void EngineCollisionStay2D(const Collision2D& c) override { Events().push_back(id + ".stay:" + Name(c.collider)); }
    void EngineCollisionExit2D(const Collision2D& c) override { Events().push_back(id + ".exit:" + Name(c.collider)); }
    void EngineTriggerEnter2D(Ref<Collider2D> o) override { Events().push_back(id + ".tenter:" + Name(o)); }
    void EngineTriggerStay2D(Ref<Collider2D> o) override { Events().push_back(id + ".tstay:" + Name(o)); }
    void EngineTriggerExit2D(Ref<Collider2D> o) override { Events().push_back(id + ".texit:" + Name(o)); }
};

// Applies a force or an impulse on its first physics step and records the velocity
// seen at the start of each step.
class Pusher2D : public Component {
public:
    Vec2 amount{0};
    ForceMode2D mode = ForceMode2D::Force;
    std::vector<float> vy;
    static void Describe(TypeBuilder<Pusher2D>&) {}
    void EnginePhysicsStep() override {
        auto b = object().GetComponent<Body2D>();
        // The velocity is read before the force is added, so vy[0] is the speed before any push
        // and vy[1] is what one step made of it. The size check makes the push happen once.
        vy.push_back(b->Velocity().y);
        if (vy.size() == 1) b->AddForce(amount, mode);
    }
};

class Physics2DTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp runs for each test while the registered types stay, so the static flag limits the
        // registration to the first one.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto scope = Types().Owner(90, "enginetest");
            Types().Add<Probe2D>("Test.Probe2D");
            Types().Add<Pusher2D>("Test.Pusher2D");
        }
        Physics2D::Install();
        // The layer matrix and the trigger switch for queries are global and some tests change
        // them, so each test has to start from the defaults.
        Physics2D::ResetSettings();
        Probe2D::Events().clear();
    }

    // Callers fill this by position, so the order of the members is part of its use: name, place,
    // body, kind, trigger, circle, size. Without a body the kind is ignored, and for a circle
    // size.x is the diameter.
    struct Spec {
        std::string name;
        Vec2 at{0};
        bool body = true;
        BodyType2D kind = BodyType2D::Kinematic;
        bool trigger = false;
        bool circle = false;
        Vec2 size{1, 1};
    };
    // An object with an optional body, a box (or circle) collider and a probe.
    static Ref<Object> Make2D(const Spec& s) {
        Ref<Object> o = Object::Create(s.name);
        // The object is inactive while it is put together. On an active one, AddComponent would
        // run the creation and enable hooks at once, before the kind, size and trigger flag are
        // set.
        o->SetActive(false);
        o->transform().SetPosition({s.at.x, s.at.y, 0});
        if (s.body) {
            auto b = o->AddComponent<Body2D>();
            b->bodyType = s.kind;
        }
        if (s.circle) {
            auto c = o->AddComponent<CircleCollider2D>();
            c->radius = s.size.x * 0.5f;
            c->isTrigger = s.trigger;
        } else {
            auto c = o->AddComponent<BoxCollider2D>();
            c->size = s.size;
            c->isTrigger = s.trigger;
        }
        o->AddComponent<Probe2D>()->id = s.name;
        o->SetActive(true);
        return o;
    }
    static int Count(const std::string& prefix) {
        auto& e = Probe2D::Events();
        // rfind with position 0 matches only at the start of the text, so "A.enter" does not count
        // "A.tenter".
        return int(std::count_if(e.begin(), e.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(Physics2DTest, OverlapReportsFollowTheBodyAndTriggerRules) {
    // Without gravity a dynamic body stays where the test puts it, so only the moves made by code
    // start or end an overlap.
    Settings().gravity2d = {0, 0};
    struct Case {
        const char* what;
        bool bodyA;
        BodyType2D kindA;
        bool triggerA;
        bool bodyB;
        BodyType2D kindB;
        bool triggerB;
        const char* expect;  // "trigger", "collision" or "none"
    };
    // The rows spell out the rules: a pair needs at least one body to be reported; a trigger on
    // either side makes it a trigger pair; two solids report a collision only when one of them is
    // dynamic. The kind beside a false body flag has no effect.
    const Case cases[] = {
        {"kinematic trigger, kinematic solid", true, BodyType2D::Kinematic, true, true, BodyType2D::Kinematic, false, "trigger"},
        {"kinematic trigger, kinematic trigger", true, BodyType2D::Kinematic, true, true, BodyType2D::Kinematic, true, "trigger"},
        {"kinematic trigger, body-less solid", true, BodyType2D::Kinematic, true, false, BodyType2D::Static, false, "trigger"},
        {"body-less trigger, kinematic trigger", false, BodyType2D::Static, true, true, BodyType2D::Kinematic, true, "trigger"},
        {"static-body trigger, dynamic solid", true, BodyType2D::Static, true, true, BodyType2D::Dynamic, false, "trigger"},
        {"body-less trigger, body-less solid", false, BodyType2D::Static, true, false, BodyType2D::Static, false, "none"},
        {"kinematic solid, kinematic solid", true, BodyType2D::Kinematic, false, true, BodyType2D::Kinematic, false, "none"},
        {"dynamic solid, body-less solid", true, BodyType2D::Dynamic, false, false, BodyType2D::Static, false, "collision"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe2D::Events().clear();
        // Unit boxes at x = -5 and x = 0 have edges at -4.5 and -0.5, so they start well apart and
        // the first frames must report nothing.
        auto a = Make2D({"A", {-5, 0}, c.bodyA, c.kindA, c.triggerA});
        auto b = Make2D({"B", {0, 0}, c.bodyB, c.kindB, c.triggerB});
        Frames(3);
        EXPECT_TRUE(Probe2D::Events().empty());
        a->transform().SetPosition({0.5f, 0, 0});  // moved by code into the overlap
        // Four frames of 1/60 s hold about six fixed steps of 0.01 s, enough for an enter and at
        // least two stays. The number of stays depends on the steps, so only its lower bound is
        // checked.
        Frames(4);
        a->transform().SetPosition({-5, 0, 0});
        // A dynamic body may have been pushed out of the overlap and still be moving; stopping it
        // keeps it from drifting while the exit is awaited. The condition covers the rows in which
        // A has no body.
        if (auto body = a->GetComponent<Body2D>()) body->SetVelocity({0, 0});
        Frames(3);
        // Trigger events carry a "t" before the event name, so the same checks serve "enter" and
        // "tenter".
        std::string p = std::string(c.expect) == "trigger" ? "t" : "";
        if (std::string(c.expect) == "none") {
            EXPECT_TRUE(Probe2D::Events().empty());
        } else {
            for (const char* side : {"A", "B"}) {
                std::string other = side[0] == 'A' ? "B" : "A";
                EXPECT_EQ(Count(std::string(side) + "." + p + "enter:" + other), 1) << side;
                EXPECT_GE(Count(std::string(side) + "." + p + "stay:" + other), 2) << side;
                EXPECT_EQ(Count(std::string(side) + "." + p + "exit:" + other), 1) << side;
            }
            // Enter comes before stay, and exit last.
            auto& e = Probe2D::Events();
            // The id and the dot take two characters, so the event name must be found at index 2.
            // For a collision row "enter" inside "A.tenter:B" would be found at 3, so a wrong kind
            // of report fails as well.
            EXPECT_EQ(e.front().find(p + "enter"), 2u) << e.front();
            EXPECT_NE(e.back().find(p + "exit"), std::string::npos) << e.back();
        }
        DestroyImmediate(a);
        DestroyImmediate(b);
    }
}

TEST_F(Physics2DTest, ReactivationAndTeleportIntoAnOverlapEnter) {
    // Zone has a trigger collider but no body. The coin's kinematic body is what makes the pair
    // reportable.
    Make2D({"Zone", {0, 0}, false, BodyType2D::Static, true, false, {2, 2}});
    auto coin = Make2D({"Coin", {0, 0}, true, BodyType2D::Kinematic});
    Frames(3);
    EXPECT_EQ(Count("Zone.tenter:Coin"), 1);
    coin->SetActive(false);
    Frames(2);
    EXPECT_EQ(Count("Zone.texit:Coin"), 1);
    EXPECT_EQ(Count("Coin.texit"), 0);  // the inactive side hears nothing
    coin->SetActive(true);
    Frames(2);
    EXPECT_EQ(Count("Zone.tenter:Coin"), 2);
    // A fresh copy spawned into the overlap enters too.
    Ref<Object> copy = Instantiate(*coin);
    // Names are read when a callback runs, so renaming the copy before the next frame is enough
    // for its enter to be logged as Copy. Coin and Copy also overlap, but two kinematic solids
    // report nothing.
    copy->SetName("Copy");
    Frames(2);
    EXPECT_EQ(Count("Zone.tenter:Copy"), 1);
    // Destroying a side ends its pair; the destroyed collider then reads as absent.
    Destroy(copy);
    Frames(3);
    // The exit is delivered after the copy is gone, so the zone still learns that the pair ended
    // but can no longer name the other side.
    EXPECT_EQ(Count("Zone.texit:?"), 1);
}

TEST_F(Physics2DTest, CallbacksGoToTheBodyObjectAndSkipDisabledListeners) {
    Settings().gravity2d = {0, 0};
    auto root = Object::Create("Ship");
    // The whole compound is built while its root is inactive, so body, collider and probes come
    // alive together with their final fields.
    root->SetActive(false);
    root->AddComponent<Body2D>()->bodyType = BodyType2D::Kinematic;
    root->AddComponent<Probe2D>()->id = "Ship";
    auto hull = Object::Create("Hull", root);
    hull->AddComponent<CircleCollider2D>()->isTrigger = true;
    hull->AddComponent<Probe2D>()->id = "Hull";
    auto muted = hull->AddComponent<Probe2D>();
    muted->id = "Muted";
    muted->SetEnabled(false);
    root->SetActive(true);
    Make2D({"Rock", {3, 0}, false, BodyType2D::Static});
    Frames(2);
    // The child collider moves relative to its body every frame.
    for (int i = 0; i < 6; ++i) {
        // Rock's left edge lies at 3 - 0.5 = 2.5 and the last of the six positions puts the centre
        // of the hull at 0.5 * 5 = 2.5, so the overlap comes from the child's local movement while
        // the body stays where it is.
        hull->transform().SetLocalPosition({0.5f * float(i), 0, 0});
        Frames(1);
    }
    EXPECT_EQ(Count("Hull.tenter:Rock"), 1);
    // The report goes to the object with the collider and also to the object with its body. Rock,
    // on the other side, is told the collider's object, Hull, and not the body's.
    EXPECT_EQ(Count("Ship.tenter:Rock"), 1);
    EXPECT_EQ(Count("Rock.tenter:Hull"), 1);
    EXPECT_EQ(Count("Muted."), 0);
    // The collider has no body on its own object and belongs to the one on its parent.
    EXPECT_EQ(hull->GetComponent<CircleCollider2D>()->AttachedBody().Get(), root->GetComponent<Body2D>().Get());
}

TEST_F(Physics2DTest, ContactHandlersMayChangeKindsTeleportAndDestroy) {
    Make2D({"Ground", {0, -1}, false, BodyType2D::Static, false, false, {20, 1}});
    // The ground's top is at -0.5 and the ball's lowest point at 2 - 0.5 = 1.5, so it falls 2
    // units and arrives with a clear downward speed.
    auto ball = Make2D({"Ball", {0, 2}, true, BodyType2D::Dynamic, false, true});
    auto other = Make2D({"Other", {5, 5}, false, BodyType2D::Static, true});
    Ref<Body2D> body = ball->GetComponent<Body2D>();
    int entered = 0;
    // The handler captures the test's locals by reference and runs within Frames below. Each
    // change it makes has to be accepted in the middle of a callback.
    ball->GetComponent<Probe2D>()->onEnter = [&](const Collision2D& c) {
        ++entered;
        // A failed ASSERT returns from this lambda only, which is enough to keep contacts[0] from
        // being read on an empty list. The count is raised first, so the loop below ends either
        // way.
        ASSERT_FALSE(c.contacts.empty());
        EXPECT_GT(c.contacts[0].normal.y, 0.5f);      // from the ground toward the ball
        EXPECT_GT(c.relativeVelocity.y, 1.0f);         // the ground rises toward a falling ball
        body->SetBodyType(BodyType2D::Kinematic);      // at rest at once
        EXPECT_EQ(body->Velocity(), Vec2(0, 0));
        ball->transform().SetPosition({0, 10, 0});     // teleport
        body->SetVelocity({1, 0});
        c.collider->SetTrigger(true);
        Destroy(other);
        Object::Create("Spawned")->AddComponent<Body2D>();
    };
    // Waits for the first contact, for at most 120 frames or 2 s. The exact count asserted after
    // it catches both no contact and a second enter.
    for (int i = 0; i < 120 && entered == 0; ++i) Frames(1);
    ASSERT_EQ(entered, 1);
    Frames(2);
    EXPECT_TRUE(body->IsKinematic());
    // The ball is kinematic now, so neither gravity nor the ground it touched moves it from the
    // height it was sent to.
    EXPECT_NEAR(ball->transform().Position().y, 10.0f, 0.1f);
    EXPECT_GT(ball->transform().Position().x, 0.0f);  // a kinematic body moves by its velocity
    EXPECT_FALSE(other);
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

TEST_F(Physics2DTest, RaysSkipTheirOwnColliderAndAZeroDirectionTestsThePoint) {
    Make2D({"Piece", {0, 0}, false});
    auto below = Make2D({"Below", {0, -1.02f}, false});
    // From inside, straight down: the piece itself is not reported.
    auto hit = Physics2D::Raycast({0, 0}, {0, -1}, 1.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object().Name(), "Below");
    // The top of the lower box is at -1.02 + 0.5 = -0.52, which is the distance from the origin.
    EXPECT_NEAR(hit.distance, 0.52f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // A feeler from the bottom edge, 0.05 long, reaches the piece below.
    EXPECT_EQ(Physics2D::Raycast({0, -0.5f}, {0, -1}, 0.05f).object().Name(), "Below");
    // The gap between the two boxes is 0.02: a feeler of 0.05 crosses it, one of 0.01 ends before
    // it.
    EXPECT_FALSE(Physics2D::Raycast({0, -0.5f}, {0, -1}, 0.01f));
    // No direction: the point itself.
    EXPECT_EQ(Physics2D::Raycast({0.2f, 0.1f}, {0, 0}).object().Name(), "Piece");
    // With a zero direction the length must not be used, since 0 * INFINITY is NaN. The point
    // itself, at y = -1.0, lies within the lower box from -1.52 to -0.52.
    EXPECT_EQ(Physics2D::Raycast({0.2f, -1.0f}, {0, 0}, INFINITY).object().Name(), "Below");
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}));
    // Masks keep layers out.
    below->SetLayer(8);
    // The mask has every bit but that of layer 8. The ray starts inside Piece, which is therefore
    // skipped, so nothing is left to hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 1.0f, ~(1 << 8)));
    auto all = Physics2D::RaycastAll({0, 3}, {0, -1});
    // This ray starts above both boxes, so Piece counts too, and the hits come nearest first: its
    // top at 0.5, then the one at -0.52.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object().Name(), "Piece");
    EXPECT_EQ(all[1].object().Name(), "Below");
}

TEST_F(Physics2DTest, QueriesSeeCollidersMovedThisFrame) {
    auto box = Make2D({"Box", {0, 0}, false});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}).Get(), box->GetComponent<Collider2D>().Get());
    // No frame runs between this write and the queries, so a query has to bring the moved
    // colliders up to date itself before it looks.
    box->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 0}));
    box->transform().SetLocalScale({3, 1, 1});
    // Scaled by 3 the box reaches from 8.5 to 11.5. At its old width it would end at 10.5, so a
    // hit at 11.2 shows that the scale was taken over, and the line below meets the left edge at
    // 8.5.
    EXPECT_TRUE(Physics2D::OverlapPoint({11.2f, 0}));
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {20, 0}).object().Name(), "Box");
    EXPECT_NEAR(Physics2D::Linecast({0, 0}, {20, 0}).point.x, 8.5f, 1e-3f);
    // Triggers are seen unless switched off.
    box->GetComponent<Collider2D>()->SetTrigger(true);
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 0}));
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
    Physics2D::SetQueriesHitTriggers(true);
    // A disabled collider leaves the world.
    box->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
    // A zero-scale axis gives no shape and no failure.
    box->GetComponent<Collider2D>()->SetEnabled(true);
    box->transform().SetLocalScale({0, 1, 1});
    // A width of 0 leaves no area for a shape, so the collider is out of the world until it gets a
    // usable scale again. The two frames after this must pass without failing.
    EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
    Frames(2);
    // Non-finite poses and values never reach the world; the last good pose stays.
    box->transform().SetLocalScale({1, 1, 1});
    auto ball = Make2D({"Ball", {0, 5}, true, BodyType2D::Dynamic, false, true});
    Frames(2);
    ball->transform().SetPosition({NAN, 0, 0});
    box->transform().SetPosition({INFINITY, 0, 0});
    ball->GetComponent<Body2D>()->SetVelocity({NAN, 1});
    Frames(3);
    // The box was sent to infinity, yet it is still found at (10, 0), the last finite place it
    // had. The ball's velocity likewise stays finite although NaN was written to it.
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 0}));
    EXPECT_TRUE(std::isfinite(ball->GetComponent<Body2D>()->Velocity().x));
}

TEST_F(Physics2DTest, CircleCastAndOverlapCircle) {
    auto floor = Make2D({"Floor", {0, -1}, false, BodyType2D::Static, false, false, {10, 1}});
    floor->SetLayer(9);
    const int ground = 1 << 9;
    // The runner's grounded test: r 0.1 from 0.3 above the floor top, 0.5 down.
    auto hit = Physics2D::CircleCast({0, -0.2f}, 0.1f, {0, -1}, 0.5f, ground);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 0.2f, 0.03f);
    EXPECT_GT(hit.normal.y, 0.9f);
    // From y = 1.0 the lowest point is 0.9, a gap of 1.4 to the floor, more than the 0.5 the cast
    // may travel.
    EXPECT_FALSE(Physics2D::CircleCast({0, 1.0f}, 0.1f, {0, -1}, 0.5f, ground));
    // Overlapping at the start: distance 0.
    auto start = Physics2D::CircleCast({0, -0.55f}, 0.1f, {0, -1}, 0.5f, ground);
    ASSERT_TRUE(start);
    EXPECT_EQ(start.distance, 0.0f);
    // The circle reaches down to -0.25 - 0.3 = -0.55, just below the floor's top at -0.5; the next
    // one ends at 0.2 and misses. The last check has an overlap but a mask without the floor's
    // layer.
    EXPECT_TRUE(Physics2D::OverlapCircle({0, -0.25f}, 0.3f, ground));
    EXPECT_FALSE(Physics2D::OverlapCircle({0, 0.5f}, 0.3f, ground));
    EXPECT_FALSE(Physics2D::OverlapCircle({0, -0.25f}, 0.3f, ~ground));
}

TEST_F(Physics2DTest, ForceActsDuringOneStepAndImpulseAtOnce) {
    Settings().gravity2d = {0, 0};
    struct Case {
        ForceMode2D mode;
        float expectedAfterFirstStep;
    };
    // mass 2: a force of 300 gives 300 * 0.01 / 2 = 1.5 per step; an impulse of 50 gives 25.
    for (Case c : {Case{ForceMode2D::Force, 1.5f}, Case{ForceMode2D::Impulse, 25.0f}}) {
        auto o = Object::Create("Jumper");
        o->SetActive(false);
        auto body = o->AddComponent<Body2D>();
        // The field is written directly while the object is inactive, so the mass is already 2
        // when the body enters the world.
        body->mass = 2;
        o->AddComponent<CircleCollider2D>();
        auto p = o->AddComponent<Pusher2D>();
        p->mode = c.mode;
        p->amount = c.mode == ForceMode2D::Force ? Vec2(0, 300) : Vec2(0, 50);
        o->SetActive(true);
        Frames(4);
        // vy[1] and vy[2] are read below, so at least three steps must have run.
        ASSERT_GE(p->vy.size(), 3u);
        EXPECT_EQ(p->vy[0], 0.0f);
        EXPECT_NEAR(p->vy[1], c.expectedAfterFirstStep, 1e-4f);
        EXPECT_NEAR(p->vy[2], c.expectedAfterFirstStep, 1e-4f);  // nothing more after that step
        DestroyImmediate(o);
    }
    // An impulse changes the velocity inside the call.
    auto o = Make2D({"Shot", {0, 0}, true, BodyType2D::Dynamic, false, true});
    Frames(1);
    auto body = o->GetComponent<Body2D>();
    body->SetMass(2);
    body->AddForce({0, 50}, ForceMode2D::Impulse);
    // No frame runs after AddForce: 50 / 2 = 25 has to be readable at once.
    EXPECT_NEAR(body->Velocity().y, 25.0f, 1e-4f);
}

TEST_F(Physics2DTest, ConstraintsKindSwitchesAndReuse) {
    auto o = Make2D({"Brick", {1, 0}, true, BodyType2D::Dynamic});
    auto body = o->GetComponent<Body2D>();
    body->SetVelocity({3, 0});
    // The body already moves at 3 along x when the axis is frozen, so the constraint must cancel
    // existing speed as well as keep new speed out. The exact x after 30 frames proves it.
    body->SetConstraints(FreezePositionX2D);
    body->SetAngularVelocity(90);
    Frames(30);
    EXPECT_FLOAT_EQ(o->transform().Position().x, 1.0f);
    EXPECT_LT(o->transform().Position().y, -0.5f);   // falls
    EXPECT_GT(body->Rotation(), 5.0f);               // and turns
    body->SetConstraints(FreezeRotation2D);
    // The brick is still turning when its rotation is frozen; the angle at that moment is the one
    // it must keep.
    float r = body->Rotation();
    Frames(10);
    EXPECT_NEAR(body->Rotation(), r, 1e-3f);
    // Switching to kinematic stops it; a second switch to the same kind changes nothing.
    body->SetKinematic(true);
    EXPECT_EQ(body->Velocity(), Vec2(0, 0));
    body->SetVelocity({0, 1});
    // Stopping belongs to the change of kind, not to the call. If the call stopped the body each
    // time, the velocity of (0, 1) set just before would be lost.
    body->SetKinematic(true);
    EXPECT_EQ(body->Velocity(), Vec2(0, 1));
    // A reused (reactivated) body starts at rest.
    body->SetKinematic(false);
    Frames(5);
    // Five frames as a dynamic body have gone by. Taking the object out and back in must not carry
    // that motion over into its new start.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(body->Velocity(), Vec2(0, 0));
    // The state dump carries kind and velocity.
    nlohmann::json fields;
    body->EngineDumpState(fields);
    EXPECT_TRUE(fields.contains("velocity"));
    EXPECT_TRUE(fields.contains("angularVelocity"));
}

TEST_F(Physics2DTest, LayerMatrixAndPolygons) {
    Settings().gravity2d = {0, 0};
    auto zone = Make2D({"Zone", {0, 0}, false, BodyType2D::Static, true, false, {4, 4}});
    zone->SetLayer(3);
    // A concave L-shaped polygon: split internally, reported as one collider.
    auto l = Object::Create("L");
    l->SetActive(false);
    l->SetLayer(4);
    l->AddComponent<Body2D>()->bodyType = BodyType2D::Kinematic;
    // A 2 by 2 square without its upper right quarter. The notch makes it concave, and the two
    // arms are each 1 wide.
    l->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    l->AddComponent<Probe2D>()->id = "L";
    l->SetActive(true);
    Physics2D::IgnoreLayerCollision(3, 4);
    Frames(3);
    // L overlaps Zone from the start, so the silence comes from the layer pair alone. Lifting the
    // rule must then bring the enter without any movement.
    EXPECT_EQ(Count("L."), 0);
    Physics2D::IgnoreLayerCollision(3, 4, false);
    Frames(3);
    // Exactly one enter, although several pieces of the split polygon can overlap the zone.
    EXPECT_EQ(Count("L.tenter:Zone"), 1);
    // The notch of the L is empty; a ray from inside the L does not report it.
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 1.5f}, 1 << 4));
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 1.5f}, 1 << 4));
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 0.5f}, {1, 0}, 5.0f, 1 << 4));
    auto hit = Physics2D::Raycast({1.5f, 1.5f}, {0, -1}, 5.0f, 1 << 4);
    ASSERT_TRUE(hit);
    // The ray starts in the notch and meets the top of the lower arm at y = 1.
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
}

TEST_F(Physics2DTest, SceneDataSetsBodiesCollidersAndMaterials) {
    auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Ball", "position": [0, 3, 0], "components": [
            {"type": "Body2D", "fields": {"bodyType": "Dynamic", "mass": 2, "gravityScale": 0, "freezeRotation": true}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.25, "material": "Physics/Bouncy"}}]},
        {"name": "Wall", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [1, 4], "offset": [0.5, 0], "isTrigger": true}},
            {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}}]}]})");
    auto built = SceneFiles::Build(doc, "inline", false, 0);
    ASSERT_TRUE(built.ok);
    // The message is built only when the check fails, that is when there is at least one error, so
    // front() is not called on an empty list.
    EXPECT_TRUE(built.errors.empty()) << built.errors.front();
    // Build only makes the objects; they join the world when their roots are attached, which the
    // lookup by name below relies on.
    for (Object* r : built.roots) World::Get().Attach(r, nullptr);
    auto ball = FindObjectByName("Ball");
    auto circle = ball->GetComponent<CircleCollider2D>();
    ASSERT_TRUE(circle->material);
    EXPECT_FLOAT_EQ(circle->material->bounciness, 0.8f);
    auto body = ball->GetComponent<Body2D>();
    EXPECT_TRUE(body->freezeRotation);
    Frames(3);
    EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
    EXPECT_FLOAT_EQ(ball->transform().Position().y, 3.0f);  // no gravity
    // The offset moves the 1 by 4 box to x from 0 to 1. Without it the box would end at 0.5 and
    // miss the point; the triangle on the same object does not reach it either, as 0.9 + 1.5 is
    // more than 1.
    EXPECT_TRUE(Physics2D::OverlapPoint({0.9f, 1.5f}));      // the offset box
    EXPECT_TRUE(FindObjectByName("Wall")->GetComponent<BoxCollider2D>()->IsTrigger());
}

// A pile dropped on a floor settles the same way every time it is built, whatever the
// world held before: a level played again in the same run plays as it did the first time.
TEST_F(Physics2DTest, APileSettlesTheSameAfterOtherBodiesCameAndWent) {
    Settings().gravity2d = {0, -9.8f};
    // Builds the pile, lets it settle, notes where everything lies and takes it all away again, so
    // that the second call starts from an empty world with a different past.
    auto pile = [&] {
        std::vector<Ref<Object>> made;
        made.push_back(Make2D({"Floor", {0, -0.5f}, false, BodyType2D::Static, false, false, {20, 1}}));
        for (int i = 0; i < 14; ++i) {
            // Widths repeat every four pieces (0.6 to 1.05) and heights every three (0.4 to 0.6),
            // while pieces 4 and 9 are circles. The mix is irregular, but it is computed from the
            // index alone and so equal in both runs.
            Vec2 size{0.6f + 0.15f * float(i % 4), 0.4f + 0.1f * float(i % 3)};
            Vec2 at{-1.2f + 0.37f * float(i % 7), 0.6f + 0.55f * float(i)};
            made.push_back(Make2D({"Piece", at, true, BodyType2D::Dynamic, false, i % 5 == 4, size}));
        }
        Frames(600);  // long enough for every piece to come to rest
        std::vector<Vec3> rest;
        for (auto& o : made) rest.push_back(o->transform().Position());
        for (auto& o : made) DestroyImmediate(o);
        Frames(1);
        return rest;
    };
    std::vector<Vec3> first = pile();
    // Other bodies come and go in between, as another scene's would.
    std::vector<Ref<Object>> others;
    for (int i = 0; i < 9; ++i)
        others.push_back(Make2D({"Other", {float(i) * 2.0f - 8, 4}, true, BodyType2D::Dynamic, false, i % 2 == 0}));
    Frames(20);
    // The even ones go first, from 8 down to 0, and the odd ones later, from 7 down to 1. The
    // removal order thus differs from the creation order, so traces of it in the world could upset
    // the second pile.
    for (int i = 8; i >= 0; i -= 2) DestroyImmediate(others[size_t(i)]);
    Frames(5);
    for (int i = 7; i >= 1; i -= 2) DestroyImmediate(others[size_t(i)]);
    Frames(1);
    std::vector<Vec3> second = pile();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance: a different order of contacts or bodies would
        // first show in the last bits.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
}

// The library body behind a component (to read what the world applied to it).
static b2Body* LibraryBody(const Ref<Body2D>& body) {
    // Goes through the library's own list and matches by component. The result is null when the
    // body is not in the world, and it should be looked up again after a step instead of being
    // kept.
    for (b2Body* lb = physics2d::World2D::Get().Library().GetBodyList(); lb; lb = lb->GetNext())
        if (physics2d::World2D::BodyOf(lb) == body.Get()) return lb;
    return nullptr;
}

// A step does nothing for a body at rest whose fields are as applied; a direct write to any
// field of a sleeping body or its collider (or to its transform, or its layer) must still
// reach the library at the very next step, without waking it where the field does not.
TEST_F(Physics2DTest, WritesToASleepingBodyArePickedUpAtTheNextStep) {
    Settings().gravity2d = {0, -9.8f};
    enum class Shape { Circle, Box, Polygon };
    struct Case {
        const char* what;
        Shape shape;
        // Changes the piece by a direct write, mostly to a public field, so no setter is there to
        // tell the world about it.
        std::function<void(Object&)> write;
        // Must be false before the write and true after one step. The first half matters: a value
        // that already held would prove nothing.
        std::function<bool(b2Body&)> applied;
        // Whether the body must be awake after that step. Plain body values such as mass or
        // damping leave it asleep, while changes to its shape, place, kind or contacts wake it.
        bool wakes;
    };
    auto body = [](Object& o) { return o.GetComponent<Body2D>(); };
    // Takes the first fixture. That is enough here, as each piece has a single collider with one
    // convex shape.
    auto fixture = [](b2Body& lb) -> b2Fixture& { return *lb.GetFixtureList(); };
    // One material for all circle pieces. Writing to it changes no field of any component, so the
    // step has to notice the change inside the material itself.
    auto sharedIce = std::make_shared<PhysicsMaterial2D>();
    const Case cases[] = {
        {"bodyType", Shape::Circle, [&](Object& o) { body(o)->bodyType = BodyType2D::Kinematic; },
         [](b2Body& lb) { return lb.GetType() == b2_kinematicBody; }, true},
        {"mass", Shape::Circle, [&](Object& o) { body(o)->mass = 5; },
         [](b2Body& lb) { return lb.GetMass() == 5.0f; }, false},
        {"gravityScale", Shape::Circle, [&](Object& o) { body(o)->gravityScale = -1; },
         [](b2Body& lb) { return lb.GetGravityScale() == -1.0f; }, false},
        {"linearDamping", Shape::Circle, [&](Object& o) { body(o)->linearDamping = 3; },
         [](b2Body& lb) { return lb.GetLinearDamping() == 3.0f; }, false},
        {"angularDamping", Shape::Circle, [&](Object& o) { body(o)->angularDamping = 2; },
         [](b2Body& lb) { return lb.GetAngularDamping() == 2.0f; }, false},
        {"freezeRotation", Shape::Circle, [&](Object& o) { body(o)->freezeRotation = true; },
         [](b2Body& lb) { return lb.IsFixedRotation(); }, true},
        {"freezePositionX", Shape::Circle, [&](Object& o) { body(o)->freezePositionX = true; },
         [](b2Body& lb) { return lb.IsAwake(); }, true},
        {"continuous", Shape::Circle, [&](Object& o) { body(o)->continuous = true; },
         [](b2Body& lb) { return lb.IsBullet(); }, false},
        {"isTrigger", Shape::Circle, [&](Object& o) { o.GetComponent<CircleCollider2D>()->isTrigger = true; },
         [&](b2Body& lb) { return fixture(lb).IsSensor(); }, true},
        {"offset", Shape::Circle, [&](Object& o) { o.GetComponent<CircleCollider2D>()->offset = {0.25f, 0}; },
         [&](b2Body& lb) { return std::fabs(static_cast<b2CircleShape*>(fixture(lb).GetShape())->m_p.x - 0.25f) < 1e-4f; },
         true},
        {"density", Shape::Circle, [&](Object& o) { o.GetComponent<CircleCollider2D>()->density = 3; },
         [&](b2Body& lb) { return fixture(lb).GetDensity() == 3.0f; }, true},
        {"material", Shape::Circle,
         [&](Object& o) {
             // A new material object, so this case tests a changed reference, unlike the next one,
             // which changes a value in the shared material.
             auto m = std::make_shared<PhysicsMaterial2D>();
             m->friction = 0.9f;
             m->bounciness = 0.5f;
             o.GetComponent<CircleCollider2D>()->material = m;
         },
         [&](b2Body& lb) { return fixture(lb).GetFriction() == 0.9f && fixture(lb).GetRestitution() == 0.5f; }, true},
        {"a field of the material", Shape::Circle, [&](Object&) { sharedIce->friction = 0.05f; },
         [&](b2Body& lb) { return fixture(lb).GetFriction() == 0.05f; }, true},
        {"radius", Shape::Circle, [&](Object& o) { o.GetComponent<CircleCollider2D>()->radius = 0.75f; },
         [&](b2Body& lb) { return std::fabs(fixture(lb).GetShape()->m_radius - 0.75f) < 1e-4f; }, true},
        {"size", Shape::Box, [&](Object& o) { o.GetComponent<BoxCollider2D>()->size = {2, 0.5f}; },
         [&](b2Body& lb) {
             auto* box = static_cast<b2PolygonShape*>(fixture(lb).GetShape());
             // Finds the width from the shape's corners: with size {2, 0.5} the lowest and the
             // highest x must lie 2 apart.
             float lo = box->m_vertices[0].x, hi = lo;
             for (int i = 1; i < box->m_count; ++i) {
                 lo = std::min(lo, box->m_vertices[i].x);
                 hi = std::max(hi, box->m_vertices[i].x);
             }
             return std::fabs(hi - lo - 2) < 1e-4f;
         },
         true},
        {"points", Shape::Polygon,
         [&](Object& o) { o.GetComponent<PolygonCollider2D>()->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}; },
         [&](b2Body& lb) { return static_cast<b2PolygonShape*>(fixture(lb).GetShape())->m_count == 3; }, true},
        {"transform", Shape::Circle, [&](Object& o) { o.transform().SetPosition({3, 0.5f, 0}); },
         [](b2Body& lb) { return std::fabs(lb.GetPosition().x - 3.0f) < 1e-4f; }, true},
        {"layer", Shape::Circle,
         [&](Object& o) {
             // The floor stays on its default layer. Once the piece is on layer 5 the pair is
             // ignored and its contact has to go, which the check reads as an empty contact list.
             Physics2D::IgnoreLayerCollision(5, 0);
             o.SetLayer(5);
         },
         // Losing its contact wakes it (the library wakes both sides of a touching contact it removes).
         [](b2Body& lb) { return lb.GetContactList() == nullptr; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Physics2D::ResetSettings();
        // The case on the material's field leaves 0.05 behind, so the value is put back for each
        // case, as ResetSettings does for the layer rule.
        sharedIce->friction = 0.4f;
        auto floor = Make2D({"Floor", {0, -0.5f}, false, BodyType2D::Static, false, false, {20, 1}});
        Ref<Object> o = Object::Create("Piece");
        o->SetActive(false);
        o->transform().SetPosition({0, 0.5f, 0});
        o->AddComponent<Body2D>();
        if (c.shape == Shape::Circle) o->AddComponent<CircleCollider2D>()->material = sharedIce;
        else if (c.shape == Shape::Box) o->AddComponent<BoxCollider2D>();
        else o->AddComponent<PolygonCollider2D>();
        o->SetActive(true);
        auto b = o->GetComponent<Body2D>();
        // Runs at least two frames whatever IsAwake says at first, then on until the body sleeps,
        // for at most 300 frames or 5 s. The assertion after it keeps a body that is still awake
        // from passing as a sleeping one.
        for (int i = 0; i < 300 && (i < 2 || b->IsAwake()); ++i) Frames(1);
        ASSERT_FALSE(b->IsAwake());
        b2Body* lb = LibraryBody(b);
        ASSERT_NE(lb, nullptr);
        ASSERT_FALSE(c.applied(*lb));
        c.write(*o);
        // One frame of 1/60 s is longer than the fixed step of 0.01 s, so at least one step runs.
        Frames(1);
        // Looked up afresh, so the check also holds if the step replaced the library body.
        lb = LibraryBody(b);
        ASSERT_NE(lb, nullptr);
        EXPECT_TRUE(c.applied(*lb));
        EXPECT_EQ(lb->IsAwake(), c.wakes);
        DestroyImmediate(o);
        DestroyImmediate(floor);
        Frames(1);
    }
}

// A pile at rest, then moves, direct writes, wakes, removals and a re-activation among its
// sleeping bodies: the tracked step plays it exactly as a step that visits every body and
// collider (poses bit for bit, and the same callbacks in the same order).
TEST_F(Physics2DTest, ASleepingPileReplaysAsAStepThatVisitsEveryBody) {
    // Plays one fixed script and returns how many pieces slept, all poses and all events. The flag
    // chooses only how the step finds its work, so both runs must agree in all three.
    auto play = [&](bool fullWalk) {
        App::Get().Reset();  // both runs start on the same frame clock
        Settings().gravity2d = {0, -9.8f};
        physics2d::World2D::Get().fullWalk = fullWalk;
        Probe2D::Events().clear();
        std::vector<Ref<Object>> made;
        made.push_back(Make2D({"Floor", {0, -0.5f}, false, BodyType2D::Static, false, false, {30, 1}}));
        for (int i = 0; i < 48; ++i) {
            Vec2 size{0.5f + 0.1f * float(i % 4), 0.4f + 0.1f * float(i % 3)};
            // Nine pieces to a row: i / 9 is a whole-number division, so pieces 0 to 8 lie at y =
            // 0.5, the next nine at 1.2, and the last three form a sixth row.
            Vec2 at{-4.0f + 0.9f * float(i % 9), 0.5f + 0.7f * float(i / 9)};
            made.push_back(Make2D({"P" + std::to_string(i), at, true, BodyType2D::Dynamic, false, i % 3 == 0, size}));
        }
        // The floor is at index 0, so piece i is at i + 1.
        auto piece = [&](int i) { return made[size_t(i) + 1]; };
        Frames(500);
        int asleep = 0;
        for (int i = 0; i < 48; ++i) asleep += piece(i)->GetComponent<Body2D>()->IsAwake() ? 0 : 1;
        std::vector<float> trace;
        auto record = [&] {
            for (auto& o : made) {
                // One piece is destroyed on the way and then adds no more values. That happens at
                // the same frame in both runs, so the traces still line up.
                if (!o) continue;
                Vec3 p = o->transform().Position();
                Quat q = o->transform().Rotation();
                // Bodies turn about z only, so the z and w parts of the rotation describe it
                // fully.
                trace.insert(trace.end(), {p.x, p.y, q.z, q.w});
            }
        };
        // Order matters in this list: piece 20 gets its new gravity scale while it may be asleep
        // and is woken only by the next entry, 25 is switched off before it is switched on, and 44
        // turns kinematic before it gets a velocity.
        const std::function<void()> at[] = {
            [&] { piece(40)->transform().SetPosition({6, 3, 0}); },  // moved by code, falls alone
            [&] { piece(20)->GetComponent<Body2D>()->gravityScale = -0.5f; },
            [&] { piece(20)->GetComponent<Body2D>()->WakeUp(); },
            [&] { piece(3)->GetComponent<Body2D>()->AddForce({0, 40}, ForceMode2D::Impulse); },
            [&] { piece(7)->GetComponent<Collider2D>()->isTrigger = true; },
            [&] { piece(12)->GetComponent<Body2D>()->mass = 4; },
            [&] { DestroyImmediate(piece(30)); },
            [&] { piece(25)->SetActive(false); },
            [&] { piece(25)->SetActive(true); },
            [&] { piece(44)->GetComponent<Body2D>()->bodyType = BodyType2D::Kinematic; },
            [&] { piece(44)->GetComponent<Body2D>()->SetVelocity({0.5f, 0}); },
            [&] { piece(1)->GetComponent<Collider2D>()->offset = {0.1f, 0}; },
        };
        for (const auto& change : at) {
            change();
            // Each change gets 40 frames, or 0.67 s, to spread through the pile, and each of these
            // frames is recorded: 12 changes make 480 records.
            for (int f = 0; f < 40; ++f) {
                Frames(1);
                record();
            }
        }
        // A copy taken before the cleanup, since destroying the pieces can log further events and
        // the next run clears the shared list.
        std::vector<std::string> events = Probe2D::Events();
        for (auto& o : made)
            if (o) DestroyImmediate(o);
        Frames(1);
        // Put back before returning, so the setting does not leak into whatever uses the world
        // next.
        physics2d::World2D::Get().fullWalk = false;
        return std::make_tuple(asleep, trace, events);
    };
    auto [asleep, tracked, trackedEvents] = play(false);
    auto [asleepFull, full, fullEvents] = play(true);
    // At least 40 of the 48 must sleep. With most of the pile awake, a step that skips resting
    // bodies would have little to skip and the comparison would say little.
    EXPECT_GE(asleep, 40);  // the pile was at rest when the changes began
    EXPECT_EQ(asleep, asleepFull);
    // The loop below reads both traces by one index, so it needs equal lengths.
    ASSERT_EQ(tracked.size(), full.size());
    size_t firstDiff = 0;
    while (firstDiff < tracked.size() && tracked[firstDiff] == full[firstDiff]) ++firstDiff;
    // The index leads back to the pose: while all 49 objects live, a frame has 49 * 4 = 196
    // values. Value 400 is 8 into the third frame, the x of made[2].
    EXPECT_EQ(firstDiff, tracked.size()) << "poses differ from value " << firstDiff;
    size_t firstEvent = 0;
    // Unlike the poses, the event lists may differ in length and are still compared, up to the
    // shorter one, so a failure can name the first event that differs.
    while (firstEvent < std::min(trackedEvents.size(), fullEvents.size()) &&
           trackedEvents[firstEvent] == fullEvents[firstEvent])
        ++firstEvent;
    EXPECT_EQ(trackedEvents.size(), fullEvents.size());
    EXPECT_EQ(firstEvent, trackedEvents.size()) << "events differ from " << firstEvent << ": "
                                                << (firstEvent < trackedEvents.size() ? trackedEvents[firstEvent] : "")
                                                << " / " << (firstEvent < fullEvents.size() ? fullEvents[firstEvent] : "");
}

}  // namespace
}  // namespace enginetest
