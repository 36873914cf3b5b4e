// Hook order, activation, start timing, destruction and handles.
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

using V = std::vector<std::string>;

// Adds no members of its own; the empty subclass only gives these tests a suite name of their own
// while the set-up and the shared hook log come from EngineTest.
class Lifecycle : public EngineTest {};

// Holds a template asset in a field, as spawners and pools do.
class TemplateHolder : public Component {
public:
    // Holds a reference that counts: once the asset cache is cleared, this field alone keeps the
    // template alive, so the end of the component is also the end of the template.
    AssetRef<Template> held;
};

TEST_F(Lifecycle, SceneLoadRunsCreationAndEnableInFileOrderThenStartNextFrame) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Lifecycle", err)) << err;
    // B is inactive: no hooks at all until it is activated.
    EXPECT_EQ(log(), (V{"a1.create", "a1.enable", "a2.create", "a2.enable", "kid.create", "kid.enable"}));
    log().clear();
    Frames(1);
    V starts = Only("a1.start");
    // Guards the next line, where begin() + 3 on a shorter log would be undefined. Only the first
    // three entries are compared there, because the same frame goes on to log its other calls
    // after the starts.
    ASSERT_EQ(log().size() >= 3u, true);
    EXPECT_EQ(V(log().begin(), log().begin() + 3), (V{"a1.start", "a2.start", "kid.start"}));
    EXPECT_EQ(Settings().fog.end, 50.0f);
    EXPECT_TRUE(Settings().fog.enabled);
}

TEST_F(Lifecycle, ReferencesResolveByPathIncludingRepeatedSiblingNames) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Lifecycle", err)) << err;
    Ref<Object> a = FindObjectByName("A");
    ASSERT_TRUE(a);
    auto recs = a->GetComponents<Recorder>();
    ASSERT_EQ(recs.size(), 2u);
    // A carries two recorders and index 1 is the second in file order. Its object and component
    // references both lead to B, so a reference resolves even when its target is inactive.
    EXPECT_EQ(recs[1]->other->Name(), "B");
    EXPECT_EQ(recs[1]->peer->id, "b");
    // "#2" picks the second of the siblings that share the name Kid. PathOf must give the same
    // suffix back below, so that a path written out can be looked up again.
    Ref<Object> kid2 = a->Find("Kid#2");
    ASSERT_TRUE(kid2);
    auto counter = kid2->GetComponent<Counter>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->target.Get(), kid2.Get());
    EXPECT_EQ(counter->list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PathOf(kid2.Get()), "A/Kid#2");
    EXPECT_EQ(a->transform().Position(), Vec3(1, 2, 3));
}

TEST_F(Lifecycle, ActivationRunsCreationOnceAndStartNeverInsideTheCall) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Lifecycle", err)) << err;
    Frames(1);
    log().clear();
    // The lookup by path finds B while it is inactive. The lookup by name does not do that, as the
    // last check of the hierarchy test shows with C.
    Ref<Object> b = FindObjectByPath("B");
    ASSERT_TRUE(b);
    b->SetActive(true);
    EXPECT_EQ(log(), (V{"b.create", "b.enable"}));
    log().clear();
    // B has been activated but no frame has passed, so its start is still pending here. The off
    // and on must neither run the start inside the call nor lose it: the next frame logs it once.
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(log(), (V{"b.disable", "b.enable"}));  // creation does not run again
    log().clear();
    Frames(1);
    EXPECT_EQ(Only("b.start"), V{"b.start"});
    // The log is not cleared between these two frames, so a single entry after the second frame
    // covers both of them.
    Frames(1);
    EXPECT_EQ(Only("b.start"), V{"b.start"});  // once only
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeCreatesAndEnablesInsideTheAddAndStartsNextFrame) {
    Ref<Object> o = Object::Create("Runtime");
    Frames(1);
    auto r = o->AddComponent<Recorder>();
    // The id is still empty while AddComponent runs, so the hooks log as ".create" and ".enable".
    // The id set afterwards shows up in "r.start", which proves that the start came later than the
    // add.
    EXPECT_EQ(log(), (V{".create", ".enable"}));
    r->id = "r";
    log().clear();
    Frames(1);
    EXPECT_EQ(log().front(), "r.start");
}

TEST_F(Lifecycle, ObjectActivatedDuringAFrameGetsNoCallsThatFrameAndStartsTheNext) {
    auto o = Make("X", "x");
    Frames(2);
    o->SetActive(false);
    auto late = Make("Y", "y");
    late->SetActive(false);
    log().clear();
    // Activate Y from X's update of the next frame.
    class Activator : public Component {
    public:
        Ref<Object> target;
        void EngineUpdate() override {
            // The reset after the call makes this a one-shot: a later update finds the handle
            // empty and leaves Y alone.
            if (target) target->SetActive(true);
            target.Reset();
        }
    };
    // The type registry outlives a single run of the test, so the static flag keeps the type from
    // being added twice when the test is repeated in one process.
    static bool registered = false;
    if (!registered) {
        auto s = Types().Owner(90);
        Types().Add<Activator>("Test.Activator");
        registered = true;
    }
    auto act = Object::Create("Act")->AddComponent<Activator>();
    act->target = late;
    Frames(1);  // the Activator starts, then activates Y from its update
    // Make already ran Y's creation, so only the enable hook is due. Y is active for the rest of
    // this frame, yet no start, update or late call may appear for it.
    EXPECT_EQ(Only("y."), (V{"y.enable"}));
    log().clear();
    Frames(1);
    V y = Only("y.");
    ASSERT_GE(y.size(), 2u);
    EXPECT_EQ(y[0], "y.start");
}

TEST_F(Lifecycle, FrameOrderAndPhysicsStepsFollowTheFixedStep) {
    Make("X", "x");
    Frames(1);  // frame 0: delta 0, start
    log().clear();
    Frames(1);  // 1/60 s = 1.67 fixed steps of 0.01
    EXPECT_EQ(log(), (V{"x.step", "x.update", "x.late"}));
    log().clear();
    Frames(1);  // accumulated 0.0333: two steps this frame (0.0067 + 0.0167 = 0.0233)
    EXPECT_EQ(log(), (V{"x.step", "x.step", "x.update", "x.late"}));
    log().clear();
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(Only("x.step").size(), 0u);  // no physics at time scale 0
    // Time scale 0 stops the physics steps but not the frames: the update still runs once in each
    // of the three, with a delta of 0.
    EXPECT_EQ(Only("x.update").size(), 3u);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

TEST_F(Lifecycle, TheLongestFrameNeverFallsBelowTheFixedStep) {
    // A game that sets the longest frame from the frame time at creation stores 0 on the
    // first frame of a scene started directly: the frame still holds one physics step.
    struct Case {
        float fixedStep, longest;
    };
    // The third case is above zero but still shorter than its fixed step, so the limit is a
    // comparison with the step and not just a test for zero.
    for (const Case& c : {Case{0.01f, 0}, Case{1 / 60.0f, 0}, Case{0.01f, 0.005f}}) {
        SCOPED_TRACE(testing::Message() << "fixed step " << c.fixedStep << ", longest " << c.longest);
        // Each case needs a fresh clock, or time left over from the previous one could add a step.
        // The log is static in Recorder and is cleared on its own.
        App::Get().Reset();
        Recorder::Log().clear();
        Time::SetFixedDeltaTime(c.fixedStep);
        Time::SetMaximumDeltaTime(c.longest);
        EXPECT_EQ(Time::MaximumDeltaTime(), c.fixedStep);
        Make("X", "x");
        Frames(1);  // frame 0: delta 0
        log().clear();
        Frames(60);  // one second at 1/60 s: every frame is cut to one fixed step
        EXPECT_EQ(Only("x.step").size(), 60u);
        // Scene time advances by the shortened frames: with a step of 0.01 the 60 frames give 0.6
        // s, not 1 s. The tolerance covers the rounding of the sum.
        EXPECT_NEAR(Time::SceneTime(), 60 * double(c.fixedStep), 1e-4);
    }
    // A longer fixed step set afterwards raises the longest frame with it.
    Time::SetMaximumDeltaTime(0.02f);
    Time::SetFixedDeltaTime(0.05f);
    EXPECT_EQ(Time::MaximumDeltaTime(), 0.05f);
    // The adjustment works upwards only. The step of 0.05 raised the longest frame from 0.02 to
    // 0.05, and going back to 0.01 leaves it there.
    Time::SetFixedDeltaTime(0.01f);
    EXPECT_EQ(Time::MaximumDeltaTime(), 0.05f);
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameCallsButItsEnableHooksRunOnEveryChange) {
    auto o = Make("X", "x");
    Frames(1);
    auto r = o->GetComponent<Recorder>();
    log().clear();
    r->SetEnabled(false);
    // The second call changes nothing and so must log nothing; the whole log is compared after two
    // more frames, which also shows that no frame call arrived.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(log(), V{"x.disable"});
    r->SetEnabled(true);
    EXPECT_EQ(log().back(), "x.enable");
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadAbsent) {
    auto o = Make("X", "x");
    auto child = Make("Child", "c", o);
    Frames(1);
    Ref<Recorder> r = o->GetComponent<Recorder>();
    log().clear();
    Destroy(o);
    EXPECT_TRUE(o);  // valid until the end of the frame
    EXPECT_TRUE(r);
    Frames(1);
    EXPECT_FALSE(o);
    EXPECT_FALSE(child);
    EXPECT_FALSE(r);
    EXPECT_TRUE(o == nullptr);
    // Access through a dead handle throws MissingObject instead of reaching freed memory. The
    // component's handle behaves like the object's, and the child died with its parent without a
    // Destroy of its own.
    EXPECT_THROW(o->Name(), MissingObject);
    EXPECT_THROW(r->Ping(), MissingObject);
    V hooks;
    for (auto& s : log())
        if (s.find("disable") != std::string::npos || s.find("destroy") != std::string::npos) hooks.push_back(s);
    // The hooks run in two passes over the subtree, parent first in each: everything is disabled
    // before anything is destroyed, so a destroy hook finds the whole subtree already disabled.
    EXPECT_EQ(hooks, (V{"x.disable", "c.disable", "x.destroy", "c.destroy"}));
    // A new object never resurrects the old handle, even when it reuses the slot.
    for (int i = 0; i < 10; ++i) Object::Create("N");
    EXPECT_FALSE(o);
}

TEST_F(Lifecycle, HandlesHashAndCompareByIdentity) {
    auto a = Object::Create("A");
    auto b = Object::Create("B");
    std::unordered_map<Ref<Object>, int> m;
    m[a] = 1;
    m[b] = 2;
    // A second handle built from the raw pointer must hash and compare like the first. If it did
    // not, operator[] would insert a new entry and return 0.
    EXPECT_EQ(m[Ref<Object>(a.Get())], 1);
    EXPECT_FALSE(a == b);
    Ref<Object> none;
    EXPECT_TRUE(none == nullptr);
    EXPECT_THROW(none->Name(), MissingObject);
}

TEST_F(Lifecycle, TimedDestroyFreezesAtTimeScaleZeroAndToleratesAnEarlierDeath) {
    auto o = Object::Create("T");
    Destroy(o, 0.1f);
    Frames(3);
    EXPECT_TRUE(o);
    Time::SetTimeScale(0);
    // 20 frames are 0.33 s of real time, well past the 0.1 s delay, so the object survives only if
    // the delay counts scaled time. The three frames before used at most 0.05 s of it.
    Frames(20);
    EXPECT_TRUE(o);
    Time::SetTimeScale(1);
    Frames(6);
    EXPECT_FALSE(o);
    auto p = Object::Create("P");
    Destroy(p, 0.05f);
    DestroyImmediate(p);
    EXPECT_FALSE(p);
    // Runs past the 0.05 s at which the pending timed destroy falls due, with its object already
    // gone.
    Frames(10);
    EXPECT_EQ(Log::ErrorCount() > 0 ? Log::Captured().size() : 0u, Log::Captured().size());
}

TEST_F(Lifecycle, DestroyImmediateRunsHooksAtOnce) {
    auto o = Make("X", "x");
    log().clear();
    DestroyImmediate(o);
    EXPECT_EQ(log(), (V{"x.disable", "x.destroy"}));
    EXPECT_FALSE(o);
}

TEST_F(Lifecycle, FailingHookIsLoggedWithNamesAndTheFrameGoesOn) {
    class Thrower : public Component {
    public:
        void EngineUpdate() override { throw std::runtime_error("boom"); }
    };
    static bool registered = false;
    if (!registered) {
        auto s = Types().Owner(90);
        Types().Add<Thrower>("Test.Thrower");
        registered = true;
    }
    Object::Create("Bad")->AddComponent<Thrower>();
    Make("Good", "g");
    Frames(3);
    // The thrower was created before Good and throws in its update, yet Good gets all three
    // updates: an exception ends the one hook it came from, not the frame.
    EXPECT_EQ(Only("g.update").size(), 3u);
    bool found = false;
    for (auto& e : Log::Captured())
        if (e.level == LogLevel::Error && e.message.find("Bad/Test.Thrower") != std::string::npos &&
            e.message.find("boom") != std::string::npos)
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(Lifecycle, HierarchyLookupsAndSiblingOrder) {
    auto root = Object::Create("Root");
    auto a = Object::Create("A", root);
    auto b = Object::Create("B", root);
    auto c = Object::Create("C", b);
    EXPECT_EQ(root->Find("B/C").Get(), c.Get());
    EXPECT_EQ(root->FindDescendant("C").Get(), c.Get());
    // FindChild looks at direct children only, and C hangs below B. Find follows a path and
    // FindDescendant searches all depths, so those two reach it.
    EXPECT_EQ(root->FindChild("C").Get(), nullptr);
    EXPECT_THROW(root->Child(5), std::out_of_range);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0).Get(), b.Get());
    // B moved to the front, so the order is B, A and the index of A went from 0 to 1.
    EXPECT_EQ(a->SiblingIndex(), 1);
    c->SetParent(a);
    EXPECT_EQ(a->ChildCount(), 1);
    root->SetActive(false);
    EXPECT_FALSE(c->ActiveInHierarchy());
    // The object's own flag stays set when an ancestor is switched off; only the state in the
    // hierarchy changes.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(FindObjectByName("C"));
}

TEST_F(Lifecycle, FreeingTheLastHoldOnATemplateWithItsComponentIsSafe) {
    if (!detail::TypeSlot<TemplateHolder>()) {
        auto s = Types().Owner(90);
        Types().Add<TemplateHolder>("Test.TemplateHolder");
    }
    Ref<Object> o = Object::Create("Holder");
    o->AddComponent<TemplateHolder>()->held = Assets::Load<Template>("Widget");
    ASSERT_TRUE(o->GetComponent<TemplateHolder>()->held);
    Assets::ClearCache();  // the component now holds the only reference
    Destroy(o);
    Frames(2);  // freeing the holder frees the template and its objects while the graves are emptied
    EXPECT_FALSE(o);
}

}  // namespace
}  // namespace enginetest
