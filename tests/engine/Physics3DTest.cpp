// 3D physics through the component API: trigger and contact reporting for every body
// kind, compound bodies and their centre of mass, rays, forces, teleports and joints.
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics3d/Physics3D.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

// Each callback turns into one text line, "id.kind:other", appended to a list shared by all
// probes, so a test can read what both sides of a pair were told by counting lines. Trigger kinds
// carry a leading t: "A.tenter:B" against "A.enter:B". The tests attach probes through Make3D and
// query the list through Count.
class Probe3D : public Component, public ContactListener3D {
public:
    std::string id;
    std::function<void(const Collision3D&)> onEnter;
    // The list outlives a test because it is a function-local static, so SetUp clears it and tests
    // that loop over cases clear it again between cases.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> e;
        return e;
    }
    static void Describe(TypeBuilder<Probe3D>& t) { t.Field("id", &Probe3D::id); }
    // An empty ref gives "?" instead of being dereferenced, so a report without a collider still
    // leaves a line in the list.
    static std::string Name(const Ref<Collider3D>& c) { return c ? c->object().Name() : "?"; }
    void EngineCollisionEnter(const Collision3D& c) override {
        Events().push_back(id + ".enter:" + Name(c.collider));
        // Runs inside the physics callback, after the event is recorded, so the line stays in the
        // list whatever the handler does to the bodies or colliders.
        if (onEnter) onEnter(c);
    }
    void EngineCollisionStay(const Collision3D& c) override { Events().push_back(id + ".stay:" + Name(c.collider)); }
    void EngineCollisionExit(const Collision3D& c) override { Events().push_back(id + ".exit:" + Name(c.collider)); }
    void EngineTriggerEnter(Ref<Collider3D> o) override { Events().push_back(id + ".tenter:" + Name(o)); }
    void EngineTriggerStay(Ref<Collider3D> o) override { Events().push_back(id + ".tstay:" + Name(o)); }
    void EngineTriggerExit(Ref<Collider3D> o) override { Events().push_back(id + ".texit:" + Name(o)); }
};

// Samples the vertical speed at the start of its physics callback and pushes once, in the first
// one. Since the sample comes before the push, vy[0] is the speed before any force, vy[1] the
// speed one step after it, and vy[2] shows whether the push went on acting. It needs a Body3D on
// the same object.
class Pusher3D : public Component {
public:
    Vec3 amount{0};
    ForceMode3D mode = ForceMode3D::Force;
    std::vector<float> vy;
    static void Describe(TypeBuilder<Pusher3D>&) {}
    void EnginePhysicsStep() override {
        auto b = object().GetComponent<Body3D>();
        vy.push_back(b->Velocity().y);
        if (vy.size() == 1) b->AddForce(amount, mode);
    }
};

class Physics3DTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp runs before each test, but the component types may be added just once per process,
        // hence the static flag.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto scope = Types().Owner(90, "enginetest");
            Types().Add<Probe3D>("Test.Probe3D");
            Types().Add<Pusher3D>("Test.Pusher3D");
        }
        Physics3D::Install();
        Physics3D::ResetSettings();
        Probe3D::Events().clear();
    }

    enum class Body { None, Kinematic, Dynamic };
    // Tests fill this with positional braces, so the order of the fields matters: name, position,
    // body, trigger, size, sphere, gravity. Inserting a field in the middle would shift the later
    // values in those lists.
    struct Spec {
        std::string name;
        Vec3 at{0};
        Body body = Body::None;
        bool trigger = false;
        Vec3 size{1, 1, 1};
        bool sphere = false;
        bool gravity = true;
    };
    static Ref<Object> Make3D(const Spec& s, Ref<Object> parent = {}) {
        Ref<Object> o = Object::Create(s.name, parent);
        // The object stays inactive until its body, collider and probe are fully set, so
        // activation meets the final values rather than the defaults.
        o->SetActive(false);
        o->transform().SetPosition(s.at);
        if (s.body != Body::None) {
            auto b = o->AddComponent<Body3D>();
            b->isKinematic = s.body == Body::Kinematic;
            b->useGravity = s.gravity;
        }
        if (s.sphere) {
            auto c = o->AddComponent<SphereCollider3D>();
            // A sphere takes its diameter from size.x alone; y and z are ignored. The default size
            // of 1 gives a radius of 0.5.
            c->radius = s.size.x * 0.5f;
            c->isTrigger = s.trigger;
        } else {
            auto c = o->AddComponent<BoxCollider3D>();
            c->size = s.size;
            c->isTrigger = s.trigger;
        }
        o->AddComponent<Probe3D>()->id = s.name;
        o->SetActive(true);
        return o;
    }
    // Counts the recorded lines that begin with the prefix: rfind with position 0 can match only
    // at the start. "Craft.enter" therefore counts contacts with any partner, while
    // "Craft.enter:Building" narrows it to partners whose name begins with Building.
    static int Count(const std::string& prefix) {
        auto& e = Probe3D::Events();
        return int(std::count_if(e.begin(), e.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    // A structure: one dynamic body on `root`, unit boxes as children at `cells`.
    static Ref<Object> Structure(const std::vector<Vec3>& cells, Vec3 at) {
        auto root = Object::Create("Structure");
        root->SetActive(false);
        root->transform().SetPosition(at);
        root->AddComponent<Body3D>()->mass = 1;
        // The root goes active with a body and no collider; the blocks join afterwards, so the
        // compound is built up on a live body.
        root->SetActive(true);
        Ref<Object> base;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The first block hangs under the root and the later ones under the first block, so
            // colliders sit one and two levels below the body. Child(0) of the result is thus the
            // base block.
            auto c = Object::Create("Block" + std::to_string(i), i == 0 ? root : base);
            // The world position is set after parenting, so cells are offsets from the root's
            // position however deep the block is nested.
            c->transform().SetPosition(at + cells[i]);
            c->AddComponent<BoxCollider3D>();
            if (i == 0) base = c;
        }
        return root;
    }
};

// For each pairing, A starts well away from B, is moved into it, and is moved out again. Depending
// on the kinds, both sides must see the full enter, stay, exit sequence of one sort, or nothing at
// all.
TEST_F(Physics3DTest, OverlapReportsFollowTheBodyAndTriggerRules) {
    Settings().gravity3d = {0, 0, 0};
    struct Case {
        const char* what;
        Body a;
        bool triggerA;
        Body b;
        bool triggerB;
        const char* expect;
    };
    const Case cases[] = {
        {"kinematic trigger, kinematic solid", Body::Kinematic, true, Body::Kinematic, false, "trigger"},
        {"kinematic trigger, kinematic trigger", Body::Kinematic, true, Body::Kinematic, true, "trigger"},
        {"kinematic solid, body-less trigger", Body::Kinematic, false, Body::None, true, "trigger"},
        {"kinematic trigger, body-less trigger", Body::Kinematic, true, Body::None, true, "trigger"},
        {"dynamic solid, body-less trigger", Body::Dynamic, false, Body::None, true, "trigger"},
        {"body-less trigger, body-less solid", Body::None, true, Body::None, false, "none"},
        {"kinematic solid, kinematic solid", Body::Kinematic, false, Body::Kinematic, false, "none"},
        {"dynamic solid, body-less solid", Body::Dynamic, false, Body::None, false, "collision"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe3D::Events().clear();
        auto a = Make3D({"A", {-5, 0, 0}, c.a, c.triggerA, {1, 1, 1}, false, false});
        auto b = Make3D({"B", {0, 0, 0}, c.b, c.triggerB});
        Frames(3);
        // At x = -5 the unit boxes are far apart, so a line here would be a false report, not a
        // leftover: the list was cleared at the top of the loop.
        EXPECT_TRUE(Probe3D::Events().empty());
        // A now spans x from 0.1 to 1.1 and B from -0.5 to 0.5, an overlap of 0.4.
        a->transform().SetPosition({0.6f, 0, 0});
        Frames(4);
        a->transform().SetPosition({-5, 0, 0});
        // A dynamic A may have gained speed while being pushed out of B; zeroing it keeps A from
        // drifting during the frames that wait for the exit.
        if (auto body = a->GetComponent<Body3D>()) body->SetVelocity({0, 0, 0});
        Frames(3);
        // Selects the event family: with "t" the lines looked for read "A.tenter:B", without it
        // "A.enter:B".
        std::string p = std::string(c.expect) == "trigger" ? "t" : "";
        if (std::string(c.expect) == "none") {
            EXPECT_TRUE(Probe3D::Events().empty());
        } else {
            for (const char* side : {"A", "B"}) {
                std::string other = side[0] == 'A' ? "B" : "A";
                EXPECT_EQ(Count(std::string(side) + "." + p + "enter:" + other), 1) << side;
                // Enter and exit must come exactly once, but stay repeats while the overlap lasts,
                // so only a lower bound is checked.
                EXPECT_GE(Count(std::string(side) + "." + p + "stay:" + other), 2) << side;
                EXPECT_EQ(Count(std::string(side) + "." + p + "exit:" + other), 1) << side;
            }
        }
        // Both objects must be gone before the next case, which builds its own A and B at the same
        // places.
        DestroyImmediate(a);
        DestroyImmediate(b);
    }
}

TEST_F(Physics3DTest, ReactivationOverlapEntersAndChildTriggersReportToTheirBody) {
    Make3D({"Gate", {0, 0, 0}, Body::None, true, {3, 3, 0.6f}});
    // The shape is created already inside the gate, so the enter comes from activation and not
    // from movement.
    auto shape = Make3D({"Shape", {0, 0, 0}, Body::Kinematic});
    Frames(3);
    EXPECT_EQ(Count("Gate.tenter:Shape"), 1);
    EXPECT_EQ(Count("Shape.tenter:Gate"), 1);
    shape->SetActive(false);
    Frames(2);
    EXPECT_EQ(Count("Gate.texit:Shape"), 1);
    shape->SetActive(true);
    Frames(2);
    // The count is cumulative, so 2 means one more enter after the reactivation.
    EXPECT_EQ(Count("Gate.tenter:Shape"), 2);
    // A trigger on a child of a moving body tells the body's object too.
    auto car = Make3D({"Car", {10, 0, 0}, Body::Kinematic});
    auto sensor = Make3D({"Sensor", {10, 0, 2}, Body::None, true, {0.5f, 0.5f, 0.5f}}, car);
    Frames(2);
    // The sensor sits 2 units ahead of the car, so it lands at the origin inside the gate. The
    // car's own box spans z from -2.5 to -1.5 and the gate only -0.3 to 0.3, so the car's report
    // can come only through its child.
    car->transform().SetPosition({0, 0, -2});
    Frames(2);
    EXPECT_EQ(Count("Sensor.tenter:Gate"), 1);
    EXPECT_EQ(Count("Car.tenter:Gate"), 1);
    EXPECT_EQ(sensor->GetComponent<Collider3D>()->AttachedBody().Get(), car->GetComponent<Body3D>().Get());
}

TEST_F(Physics3DTest, RaysFromInsideAColliderSkipIt) {
    // First spans x from -0.5 to 0.5 and Right from 0.5 to 1.5. The face they share is 0.5 from
    // the ray's origin, and the normal of -1 shows that the hit is Right's entry face, not First's
    // exit face.
    auto first = Make3D({"First", {0, 0, 0}});
    Make3D({"Right", {1, 0, 0}});
    // From the centre of a box, its own collider is not reported; the neighbour is.
    auto hit = Physics3D::Raycast({0, 0, 0}, {1, 0, 0}, 1.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object().Name(), "Right");
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {-1, 0, 0}, 1.0f));
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 1, 0}, 1.0f));
    // From outside, the box is hit on its face.
    auto outside = Physics3D::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside.object().Name(), "First");
    EXPECT_NEAR(outside.point.y, 0.5f, 1e-3f);
    EXPECT_FALSE(outside.isTrigger);
    // Inside a compound: the same rule per child (the six free-face rays of a block).
    Structure({{0, 0, 0}, {0, 1, 0}}, {0, 10, 0});
    Frames(1);
    auto up = Physics3D::Raycast({0, 10, 0}, {0, 1, 0}, 1.0f);
    ASSERT_TRUE(up);
    EXPECT_EQ(up.object().Name(), "Block1");
    EXPECT_FALSE(Physics3D::Raycast({0, 10, 0}, {0, 0, 1}, 1.0f));
    // A zero direction casts nothing.
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 0}));
    (void)first;
}

TEST_F(Physics3DTest, RaysFromInsideAClosedMeshSkipItAndOpenMeshesAreHitFromEitherSide) {
    // A closed cube mesh of side 2 (scaled by 2 to side 4) around (0, 20, 0), and a wall
    // beyond it.
    auto cube = Object::Create("Cube");
    cube->transform().SetPosition({0, 20, 0});
    // The corners at +-1 become +-2 in the world, so the cube spans x from -2 to 2 and y from 18
    // to 22. The wall, scaled by 8 around x = 10, begins at x = 6.
    cube->transform().SetLocalScale(Vec3(2));
    std::vector<Vec3> v = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                           {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    std::vector<int> t = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                          3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    cube->AddComponent<MeshCollider3D>()->SetMesh(v, t);
    auto wall = Object::Create("Wall");
    wall->transform().SetPosition({10, 20, 0});
    wall->transform().SetLocalScale(Vec3(8));
    wall->AddComponent<BoxCollider3D>();
    // The second origin lies close to a face and an edge, 0.1 from x = 2 and 0.5 from y = 22, to
    // test the inside check away from the centre.
    for (Vec3 from : {Vec3(0, 20, 0), Vec3(1.9f, 21.5f, -1)}) {
        auto hit = Physics3D::Raycast(from, {1, 0, 0}, 50.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.object().Name(), "Wall");  // the cube holding the origin is skipped
        EXPECT_TRUE(cube->GetComponent<Collider3D>()->ContainsPoint(from));
    }
    auto outside = Physics3D::Raycast({-10, 20, 0}, {1, 0, 0}, 50.0f);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside.object().Name(), "Cube");
    // From x = -10 to the cube's near face at x = -2.
    EXPECT_NEAR(outside.distance, 8.0f, 1e-3f);
    EXPECT_FALSE(cube->GetComponent<Collider3D>()->ContainsPoint({-3, 20, 0}));
    // With one face missing the mesh encloses nothing: it is hit from within too.
    t.resize(t.size() - 6);
    cube->GetComponent<MeshCollider3D>()->SetMesh(v, t);
    auto open = Physics3D::Raycast({0, 20, 0}, {-1, 0, 0}, 50.0f);
    ASSERT_TRUE(open);
    EXPECT_EQ(open.object().Name(), "Cube");
}

TEST_F(Physics3DTest, QueriesSeeCollidersMovedThisFrameAndTriggers) {
    auto box = Make3D({"Box", {0, 0, 0}});
    // No frame runs between this move and the ray, so the query itself has to pick up the new
    // pose: the near face is at 5 - 0.5 = 4.5.
    box->transform().SetPosition({0, 0, 5});
    auto hit = Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The depth becomes 3, its half 1.5, and the near face moves to 5 - 1.5 = 3.5. Extents are
    // half sizes, hence 1.5 in the bounds check as well.
    box->transform().SetLocalScale({1, 1, 3});
    EXPECT_NEAR(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f).distance, 3.5f, 1e-3f);
    Bounds b = box->GetComponent<Collider3D>()->WorldBounds();
    EXPECT_NEAR(b.extents.z, 1.5f, 0.05f);
    box->GetComponent<Collider3D>()->SetTrigger(true);
    EXPECT_TRUE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f).isTrigger);
    Physics3D::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f));
    Physics3D::SetQueriesHitTriggers(true);
    box->SetLayer(7);
    // The mask holds one bit per layer: this one leaves out layer 7 alone, the next one admits
    // nothing else.
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, ~(1 << 7)));
    EXPECT_TRUE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, 1 << 7));
    box->GetComponent<Collider3D>()->SetEnabled(false);
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f));
    // Non-finite poses never reach the world; the last good pose stays.
    box->GetComponent<Collider3D>()->SetEnabled(true);
    auto ball = Make3D({"Ball", {0, 5, 0}, Body::Dynamic, false, {1, 1, 1}, true});
    Frames(2);
    // Both kinds of object get a bad pose, a dynamic body and a body-less collider. The frames
    // must run through, and the ray must still find the box at z = 5.
    ball->transform().SetPosition({NAN, 0, 0});
    box->transform().SetPosition({0, INFINITY, 5});
    Frames(3);
    EXPECT_TRUE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, 1 << 7));
}

TEST_F(Physics3DTest, CompoundCentreOfMassFollowsItsChildren) {
    Make3D({"Ground", {0, -0.5f, 0}, Body::None, false, {20, 1, 20}});
    // Centred: a column of three blocks on the base rests.
    auto centred = Structure({{0, 0.5f, 0}, {0, 1.5f, 0}, {0, 2.5f, 0}}, {0, 0, 0});
    Ref<Object> base = centred->Child(0);
    float y0 = base->transform().Position().y;
    Frames(1);
    EXPECT_NEAR(centred->GetComponent<Body3D>()->WorldCenterOfMass().y, 1.5f, 1e-3f);
    // Tracking the peak catches a short hop that a check of the final height would miss.
    float highest = y0;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        highest = std::max(highest, base->transform().Position().y);
    }
    EXPECT_LT(highest - y0, 0.015f);
    EXPECT_LT(std::fabs(base->transform().Position().y - y0), 0.015f);
    DestroyImmediate(centred);

    // Blocks added at run time as a staircase over one side: the centre of mass moves
    // past the base's edge and the structure tips, lifting the base.
    auto tall = Structure({{0, 0.5f, 0}}, {0, 0, 0});
    Ref<Object> tallBase = tall->Child(0);
    Frames(30);
    float start = tallBase->transform().Position().y;
    Vec3 com0 = tall->GetComponent<Body3D>()->WorldCenterOfMass();
    for (int i = 1; i <= 4; ++i) {
        auto block = Object::Create("Side" + std::to_string(i), tallBase);
        // Positions are local to the base block, so the steps are centred at x = 1 to 4 and rise
        // clear of the ground; only the base supports them. With five equal blocks the centre of
        // mass moves to x = (0+1+2+3+4)/5 = 2, well past the base's edge at 0.5.
        block->transform().SetLocalPosition({float(i), float(i), 0});
        block->AddComponent<BoxCollider3D>();
    }
    Frames(1);
    Vec3 com1 = tall->GetComponent<Body3D>()->WorldCenterOfMass();
    EXPECT_NEAR(com0.x, 0.0f, 1e-3f);
    EXPECT_GT(com1.x, 1.5f);
    bool tipped = false;
    for (int i = 0; i < 180 && !tipped; ++i) {
        Frames(1);
        // Turning about its bottom edge raises the base's centre, since that edge is farther from
        // the centre (about 0.71) than the ground is (0.5). A rise of 0.015 is reached after a
        // tilt of roughly 2 degrees.
        tipped = tallBase->transform().Position().y - start >= 0.015f;
    }
    EXPECT_TRUE(tipped);
}

TEST_F(Physics3DTest, ContactHandlersMayChangeKindsTeleportAndSwitchColliders) {
    Make3D({"Ground", {0, -0.5f, 0}, Body::None, false, {20, 1, 20}});
    auto ball = Make3D({"Ball", {0, 3, 0}, Body::Dynamic, false, {1, 1, 1}, true});
    auto body = ball->GetComponent<Body3D>();
    int entered = 0;
    // Everything here happens during contact dispatch: the handler changes the body's kind, moves
    // it, disables the other collider and creates a new body. The world must take all of this
    // without losing its place or logging an error.
    ball->GetComponent<Probe3D>()->onEnter = [&](const Collision3D& c) {
        ++entered;
        ASSERT_FALSE(c.contacts.empty());
        EXPECT_GT(c.contacts[0].normal.y, 0.5f);  // from the ground toward the ball
        // The ball falls with negative y velocity and the ground is at rest, so a positive value
        // means the other side's velocity as seen from this body.
        EXPECT_GT(c.relativeVelocity.y, 1.0f);
        EXPECT_EQ(c.object->Name(), "Ground");
        body->SetKinematic(true);
        EXPECT_EQ(body->Velocity(), Vec3(0));
        ball->transform().SetPosition({0, 10, 0});
        c.collider->SetEnabled(false);
        auto extra = Object::Create("Extra");
        extra->AddComponent<Body3D>();
        extra->AddComponent<BoxCollider3D>();
    };
    for (int i = 0; i < 120 && entered == 0; ++i) Frames(1);
    ASSERT_EQ(entered, 1);
    Frames(5);
    EXPECT_TRUE(body->IsKinematic());
    // Five frames later the kinematic ball must still be where the handler put it, so the contact
    // being handled did not overwrite the teleport.
    EXPECT_NEAR(ball->transform().Position().y, 10.0f, 1e-4f);
    body->SetKinematic(false);
    Frames(10);
    EXPECT_LT(ball->transform().Position().y, 10.0f);  // falls again
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

TEST_F(Physics3DTest, ATeleportedCraftReportsContactsWithBodilessColliders) {
    // The near face is at z = 10 - 2 = 8. The craft reaches 0.5 ahead of its centre, so it touches
    // at z = 7.5, the thirtieth move of 0.25, well within the 60 tries.
    Make3D({"Building", {0, 0, 10}, Body::None, false, {4, 10, 4}});
    auto craft = Make3D({"Craft", {0, 0, 0}, Body::Dynamic, false, {1, 1, 1}, false, false});
    craft->GetComponent<Body3D>()->SetConstraints(FreezeRotation3D);
    float z = 0;
    for (int i = 0; i < 60 && Count("Craft.enter") == 0; ++i) {
        // The position comes from z and not from the craft, so any push from the solver is
        // overwritten on the next pass and the approach stays steady.
        z += 0.25f;
        craft->transform().SetPosition({0, 0, z});  // set every frame, as steering does
        Frames(1);
    }
    EXPECT_EQ(Count("Craft.enter:Building"), 1);
    EXPECT_EQ(Count("Building.enter:Craft"), 1);
    EXPECT_NEAR(craft->transform().Position().y, 0.0f, 0.05f);  // no gravity acts on it
}

TEST_F(Physics3DTest, ForceActsDuringOneStepAndImpulseAtOnce) {
    Settings().gravity3d = {0, 0, 0};
    struct Case {
        ForceMode3D mode;
        Vec3 amount;
        float expected;
    };
    // With mass 2 and a step of 0.01 s: Force gives 300 / 2 * 0.01 = 1.5, Impulse 50 / 2 = 25,
    // Acceleration 100 * 0.01 = 1, and VelocityChange 3 as given. A mass other than 1 tells the
    // modes that divide by it from those that do not.
    for (Case c : {Case{ForceMode3D::Force, {0, 300, 0}, 1.5f}, Case{ForceMode3D::Impulse, {0, 50, 0}, 25.0f},
                   Case{ForceMode3D::Acceleration, {0, 100, 0}, 1.0f}, Case{ForceMode3D::VelocityChange, {0, 3, 0}, 3.0f}}) {
        auto o = Object::Create("Jumper");
        o->SetActive(false);
        o->AddComponent<Body3D>()->mass = 2;
        o->AddComponent<SphereCollider3D>();
        auto p = o->AddComponent<Pusher3D>();
        p->mode = c.mode;
        p->amount = c.amount;
        o->SetActive(true);
        Frames(4);
        ASSERT_GE(p->vy.size(), 3u);
        EXPECT_EQ(p->vy[0], 0.0f);
        EXPECT_NEAR(p->vy[1], c.expected, 1e-3f) << int(c.mode);
        // The same speed one step later proves that the force did not carry over into the second
        // step.
        EXPECT_NEAR(p->vy[2], c.expected, 1e-3f) << int(c.mode);
        DestroyImmediate(o);
    }
}

TEST_F(Physics3DTest, BallJointsHoldARopeAndHingesTurnAboutTheirAxis) {
    // A rope of five links hanging from a fixed point, pushed sideways.
    std::vector<Ref<Object>> links;
    for (int i = 0; i < 5; ++i) {
        auto l = Object::Create("Link" + std::to_string(i));
        l->SetActive(false);
        l->transform().SetPosition({0, -float(i), 0});
        l->AddComponent<Body3D>()->mass = 0.2f;
        l->AddComponent<SphereCollider3D>()->radius = 0.2f;
        auto j = l->AddComponent<BallJoint3D>();
        // Link i is centred at y = -i, so its anchor lies at 0.5 - i, midway to the link above.
        // The first link has no connected body and hangs from the fixed point (0, 0.5, 0).
        j->anchor = {0, 0.5f, 0};
        if (i > 0) j->connectedBody = links.back()->GetComponent<Body3D>();
        l->SetActive(true);
        links.push_back(l);
    }
    Frames(2);
    for (auto& l : links) EXPECT_TRUE(l->GetComponent<BallJoint3D>()->Formed());
    links.back()->GetComponent<Body3D>()->SetVelocity({5, 0, 0});
    Frames(90);
    // The links still join where the anchors were (one unit apart along the rope).
    for (size_t i = 1; i < links.size(); ++i) {
        float d = glm::length(links[i]->transform().Position() - links[i - 1]->transform().Position());
        // Two links are a full unit apart only when in line; a bend brings their centres closer,
        // which the tolerance allows for.
        EXPECT_NEAR(d, 1.0f, 0.05f) << i;
    }
    EXPECT_NEAR(glm::length(links[0]->transform().Position() - Vec3(0, 0.5f, 0)), 0.5f, 0.05f);
    // Shows that the rope did swing, so the distances above were not measured on one that never
    // moved.
    EXPECT_GT(std::fabs(links.back()->transform().Position().x), 0.05f);

    // A door on a vertical hinge: spun, it turns about y and does not fall.
    auto door = Object::Create("Door");
    door->SetActive(false);
    door->transform().SetPosition({10, 0, 0});
    door->AddComponent<Body3D>();
    door->AddComponent<BoxCollider3D>()->size = {1, 2, 0.1f};
    auto h = door->AddComponent<HingeJoint3D>();
    h->axis = {0, 1, 0};
    // The hinge runs along the door's left edge, at x = 9.5 in the world, far from the rope.
    h->anchor = {-0.5f, 0, 0};
    door->SetActive(true);
    Frames(1);
    door->GetComponent<Body3D>()->SetAngularVelocity({0, 90, 0});
    Frames(30);
    Vec3 e = door->transform().EulerAngles();
    EXPECT_NEAR(door->transform().Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(std::fabs(e.x) < 1 || std::fabs(e.x - 360) < 1) << e.x;
    // Folds the angle so that a turn either way counts: 350 is read as 10.
    EXPECT_GT(std::min(e.y, 360 - e.y), 5.0f);
}

TEST_F(Physics3DTest, MeshesConvexHullsAndRemovedBodies) {
    // A mesh floor (two triangles) for body-less use.
    auto floor = Object::Create("Floor");
    floor->AddComponent<MeshCollider3D>()->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    auto hit = Physics3D::Raycast({1, 3, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object().Name(), "Floor");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    // A dynamic convex hull lands on it.
    auto rock = Object::Create("Rock");
    rock->SetActive(false);
    rock->transform().SetPosition({0, 2, 0});
    rock->AddComponent<Body3D>();
    std::vector<Vec3> corners;
    // Bits 0, 1 and 2 of i pick the signs of x, y and z, giving the eight corners of a unit cube:
    // i = 5 gives (0.5, -0.5, 0.5). At rest its centre is therefore 0.5 above the floor.
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    corners.push_back({0, 0, 0});  // inner points do not count
    rock->AddComponent<ConvexCollider3D>()->points = corners;
    rock->SetActive(true);
    Frames(120);
    EXPECT_NEAR(rock->transform().Position().y, 0.5f, 0.05f);
    // Without its body, the object stays where it is.
    Destroy(rock->GetComponent<Body3D>());
    // Lets the removal take effect before the reference position is read; from then on nothing may
    // move the object, so the comparison is exact.
    Frames(1);
    Vec3 p = rock->transform().Position();
    Frames(30);
    EXPECT_EQ(rock->transform().Position(), p);
    EXPECT_FALSE(rock->GetComponent<Collider3D>()->AttachedBody());
    // The collider outlives the body: the ray meets the rock's top before the floor under it.
    EXPECT_TRUE(Physics3D::Raycast({0, 5, 0}, {0, -1, 0}).object().Name() == "Rock");
}

TEST_F(Physics3DTest, SceneDataSetsBodiesCollidersJointsAndMaterials) {
    auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Lid", "position": [0, 2, 0], "components": [
            {"type": "Body3D", "fields": {"mass": 3, "useGravity": true, "freezeRotationY": true}},
            {"type": "BoxCollider3D", "fields": {"size": [2, 0.2, 2], "material": "Physics/Rubber"}},
            {"type": "HingeJoint3D", "fields": {"axis": [1, 0, 0], "anchor": [0, 0, -1], "useLimits": true,
                                                "minAngle": -10, "maxAngle": 10}}]},
        {"name": "Post", "components": [
            {"type": "CapsuleCollider3D", "fields": {"radius": 0.2, "height": 1, "direction": 1}}]}]})");
    auto built = SceneFiles::Build(doc, "inline", false, 0);
    ASSERT_TRUE(built.ok);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(built.errors.empty()) << built.errors.front();
    // The roots are attached to the world here, as top-level objects, before they are looked up by
    // name and simulated.
    for (Object* r : built.roots) World::Get().Attach(r, nullptr);
    auto lid = FindObjectByName("Lid");
    ASSERT_TRUE(lid->GetComponent<Collider3D>()->material);
    EXPECT_FLOAT_EQ(lid->GetComponent<Collider3D>()->material->friction, 0.9f);
    EXPECT_TRUE(lid->GetComponent<Body3D>()->freezeRotationY);
    Frames(60);
    EXPECT_TRUE(lid->GetComponent<HingeJoint3D>()->Formed());
    // Hanging on its hinge within +-10 degrees: the free edge stays near the hinge's height.
    EXPECT_NEAR(lid->transform().Position().y, 2.0f, 0.25f);
    EXPECT_TRUE(Physics3D::Raycast({0, 3, 0}, {0, -1, 0}, 5.0f, 1));
    // The ray runs from x = 1 to the capsule's side at its radius of 0.2, hence 0.8. This fits a
    // capsule standing along y.
    EXPECT_NEAR(Physics3D::Raycast({1, 0.2f, 0}, {-1, 0, 0}, 2.0f).distance, 0.8f, 0.01f);  // the capsule
}

// A pile dropped on a floor settles the same way every time it is built, whatever the
// world held before: a game played again in the same run plays as it did the first time.
TEST_F(Physics3DTest, APileSettlesTheSameAfterOtherBodiesCameAndWent) {
    // Builds, settles, records and removes one pile. Sizes and positions come from the index
    // alone, so both calls start from identical input and a difference in the result must come
    // from the state of the world.
    auto pile = [&] {
        std::vector<Ref<Object>> made;
        made.push_back(Make3D({"Floor", {0, -0.5f, 0}, Body::None, false, {20, 1, 20}}));
        for (int i = 0; i < 12; ++i) {
            Vec3 size{0.6f + 0.15f * float(i % 4), 0.4f + 0.1f * float(i % 3), 0.7f};
            // Pieces are 0.55 apart in height, and two neighbours' half heights add up to at most
            // 0.25 + 0.3 = 0.55, so they start at most touching, not pressed into each other.
            Vec3 at{-1.2f + 0.37f * float(i % 7), 0.6f + 0.55f * float(i), 0.1f * float(i % 3)};
            made.push_back(Make3D({"Piece", at, Body::Dynamic, false, size}));  // boxes: a ball would roll on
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
        others.push_back(Make3D({"Other", {float(i) * 2.0f - 8, 4, 0}, Body::Dynamic, false, {1, 1, 1}, i % 2 == 0}));
    Frames(20);
    // Even ones go first, from the last to the first, and odd ones some frames later, so bodies
    // leave in a different order from the one they came in.
    for (int i = 8; i >= 0; i -= 2) DestroyImmediate(others[size_t(i)]);
    Frames(5);
    for (int i = 7; i >= 1; i -= 2) DestroyImmediate(others[size_t(i)]);
    Frames(1);
    std::vector<Vec3> second = pile();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality is intended: a tolerance would hide a small dependence on what the world
        // held before.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

}  // namespace
}  // namespace enginetest
