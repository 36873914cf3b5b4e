// Routines, delayed calls by name, events and handler lists.
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

using V = std::vector<std::string>;

// Exercises the frame-driven scheduler, along with events, handler lists and named messages.
// Runner's methods append a line to a shared trace at each step, adding the frame number where
// timing matters. The fixture builds one object with one Runner, and a test starts some work,
// moves time on with Frames(n) and compares the trace with what it expects. Nothing advances
// between calls to Frames, so whatever is in the trace before the first one was written inside the
// starting call itself. The later tests raise events and invoke handler lists directly, with no
// frames at all.
class Runner : public Component {
public:
    std::vector<std::string> trace;
    // Seconds and Hello are the methods the tests reach by name, through StartRoutine, StopRoutine
    // and Invoke. The other routines are called as ordinary members and so need no entry here.
    static void Describe(TypeBuilder<Runner>& t) {
        t.Method("Seconds", &Runner::Seconds);
        t.Method("Hello", &Runner::Hello);
    }
    Routine Seconds(float s) {
        trace.push_back("begin");
        co_await WaitSeconds(s);
        trace.push_back("after@" + std::to_string(Time::FrameCount()));
    }
    Routine Frames2() {
        trace.push_back("f0");
        co_await NextFrame();
        trace.push_back("f1");
        co_await NextFrame();
        trace.push_back("f2");
    }
    // Ends only when stopped from outside. It ticks once on starting and once per frame after
    // that, so the trace size is 1 plus the frames it lived through.
    Routine Forever() {
        for (;;) {
            trace.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine Throws() {
        // Suspends first, so that the exception comes out while the scheduler resumes the routine
        // and not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine Child() {
        trace.push_back("child.begin");
        co_await NextFrame();
        trace.push_back("child.end");
    }
    Routine Parent() {
        trace.push_back("parent.begin");
        // The child begins at once, in the same call, and the parent stays suspended until the
        // child has ended.
        co_await Child();
        trace.push_back("parent.end@" + std::to_string(Time::FrameCount()));
    }
    Routine EndOfFrameTwice() {
        co_await WaitEndOfFrame();
        trace.push_back("eof" + std::to_string(Time::FrameCount()));
        co_await WaitEndOfFrame();
        trace.push_back("eof" + std::to_string(Time::FrameCount()));
    }
    Routine Real(float s) {
        co_await WaitRealSeconds(s);
        trace.push_back("real@" + std::to_string(Time::FrameCount()));
    }
    // The condition reads through the pointer each time it is tested, so the int must outlive the
    // wait.
    Routine Until(int* flag) {
        co_await WaitUntil([flag] { return *flag != 0; });
        trace.push_back("until@" + std::to_string(Time::FrameCount()));
    }
    // Takes the reference by value and copies it into the condition, so the reference itself is
    // still there to be asked after the object is destroyed.
    Routine UntilActive(Ref<Object> other) {
        co_await WaitUntil([other] { return other->ActiveSelf(); });  // throws once `other` is gone
        trace.push_back("woke");
    }
    void Hello() { trace.push_back("hello@" + std::to_string(Time::FrameCount())); }
};

struct Registered {
    Registered() {
        auto s = Types().Owner(90);
        Types().Add<Runner>("Test.Runner");
    }
};

class Scheduling : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A function-local static is constructed once, so the type is registered by the first test
        // and reused by the later ones.
        static Registered once;
        obj = Object::Create("R");
        runner = obj->AddComponent<Runner>();
        // Tests therefore begin between frames. FrameCount() then gives the last frame run, and
        // work due n frames later is expected at that number plus n.
        Frames(1);  // frame 0
    }
    Ref<Object> obj;
    Ref<Runner> runner;
};

TEST_F(Scheduling, StartingRunsUpToTheFirstWaitInsideTheCall) {
    StartRoutine(runner.Get(), runner->Frames2());
    EXPECT_EQ(runner->trace, V{"f0"});
    Frames(1);
    EXPECT_EQ(runner->trace, (V{"f0", "f1"}));
    Frames(1);
    EXPECT_EQ(runner->trace, (V{"f0", "f1", "f2"}));
    // The routine leaves the count in the same frame that runs its last line.
    EXPECT_EQ(RoutineCount(runner.Get()), 0u);
}

TEST_F(Scheduling, ScaledWaitsResumeOnTheFirstFrameAtOrPastTheirTime) {
    // 0.015 s at 60 fps costs one frame; 0.5 s costs 30 frames.
    StartRoutine(runner.Get(), runner->Seconds(0.015f));
    int64_t f0 = Time::FrameCount();
    Frames(1);
    EXPECT_EQ(runner->trace.back(), "after@" + std::to_string(f0 + 1));
    runner->trace.clear();
    StartRoutine(runner.Get(), runner->Seconds(0.5f));
    int64_t f1 = Time::FrameCount();
    // Runs ten frames more than needed, so it is the frame number in the trace that proves the
    // time: 0.5 s times 60 is 30 frames.
    Frames(40);
    EXPECT_EQ(runner->trace.back(), "after@" + std::to_string(f1 + 30));
}

TEST_F(Scheduling, ScaledWaitsFreezeAtTimeScaleZeroAndRealWaitsDoNot) {
    Time::SetTimeScale(0);
    StartRoutine(runner.Get(), runner->Seconds(0.1f));
    StartRoutine(runner.Get(), runner->Real(0.1f));
    // 0.1 s is about 6 frames, so 20 are ample for the real wait, while scaled time does not move
    // at all.
    Frames(20);
    EXPECT_EQ(runner->trace.size(), 2u);  // "begin" and "real@..."
    EXPECT_EQ(runner->trace[1].rfind("real@", 0), 0u);
    Time::SetTimeScale(1);
    // With the scale back at 1 the scaled wait goes on from where it stood and ends within these
    // 10 frames.
    Frames(10);
    EXPECT_EQ(runner->trace.size(), 3u);
}

TEST_F(Scheduling, DeactivationEndsRoutinesButDisablingDoesNot) {
    StartRoutine(runner.Get(), runner->Forever());
    Frames(2);
    runner->SetEnabled(false);
    Frames(2);
    // One tick on starting, two while enabled and two while disabled make 5.
    EXPECT_EQ(runner->trace.size(), 5u);
    runner->SetEnabled(true);
    obj->SetActive(false);
    // Three frames without a new tick: deactivating the object has ended the routine, although the
    // component itself was enabled again just before.
    Frames(3);
    EXPECT_EQ(runner->trace.size(), 5u);
    EXPECT_EQ(RoutineCount(runner.Get()), 0u);
    // Starting on an inactive object is refused with a warning.
    EXPECT_FALSE(StartRoutine(runner.Get(), runner->Forever()));
}

TEST_F(Scheduling, StopByHandleByNameAndAll) {
    auto h = StartRoutine(runner.Get(), runner->Forever());
    StartRoutine(runner.Get(), runner->Forever(), "named");
    StartRoutine(runner.Get(), runner->Forever(), "named");
    EXPECT_EQ(RoutineCount(runner.Get()), 3u);
    StopRoutine(h);
    EXPECT_FALSE(IsRoutineRunning(h));
    EXPECT_EQ(RoutineCount(runner.Get()), 2u);
    // Both routines share the name and one call stops both, taking the count from 2 to 0.
    StopRoutine(runner.Get(), "named");
    EXPECT_EQ(RoutineCount(runner.Get()), 0u);
    StartRoutine(runner.Get(), runner->Forever());
    StopAllRoutines(runner.Get());
    EXPECT_EQ(RoutineCount(runner.Get()), 0u);
}

TEST_F(Scheduling, ARoutineThatThrowsEndsAndIsLogged) {
    StartRoutine(runner.Get(), runner->Throws(), "Throws");
    Frames(2);
    EXPECT_EQ(RoutineCount(runner.Get()), 0u);
    bool found = false;
    for (auto& e : Log::Captured()) found |= e.message.find("routine failed") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(Scheduling, AwaitingAChildRoutineResumesWhenItEnds) {
    StartRoutine(runner.Get(), runner->Parent());
    EXPECT_EQ(runner->trace, (V{"parent.begin", "child.begin"}));
    int64_t f = Time::FrameCount();
    Frames(1);
    // The parent's last line carries frame f + 1, the frame in which the child ended, so handing
    // back control costs no extra frame.
    EXPECT_EQ(runner->trace, (V{"parent.begin", "child.begin", "child.end", "parent.end@" + std::to_string(f + 1)}));
}

TEST_F(Scheduling, EndOfFrameWaitsResumeAfterDrawingOncePerFrame) {
    StartRoutine(runner.Get(), runner->EndOfFrameTwice());
    int64_t f = Time::FrameCount();
    Frames(1);
    EXPECT_EQ(runner->trace, V{"eof" + std::to_string(f + 1)});
    // The second wait begins at the end of frame f + 1. That same end of frame must not satisfy
    // it, so it needs one more frame.
    Frames(1);
    EXPECT_EQ(runner->trace.back(), "eof" + std::to_string(f + 2));
}

TEST_F(Scheduling, ConditionWaitsAreTestedOncePerFrame) {
    int flag = 0;
    StartRoutine(runner.Get(), runner->Until(&flag));
    Frames(3);
    EXPECT_TRUE(runner->trace.empty());
    // Changed between frames, so the next frame's test of the condition is the first that can see
    // it.
    flag = 1;
    int64_t f = Time::FrameCount();
    Frames(1);
    EXPECT_EQ(runner->trace, V{"until@" + std::to_string(f + 1)});
}

TEST_F(Scheduling, AConditionThatFailsEndsItsRoutineWithOneError) {
    Ref<Object> other = Object::Create("Other");
    // An inactive object keeps the condition false, so the routine is still waiting when the
    // object is destroyed.
    other->SetActive(false);
    StartRoutine(runner.Get(), runner->UntilActive(other), "UntilActive");
    Frames(2);
    Destroy(other);
    // If the failing condition stayed scheduled it would fail again in each of these frames. A
    // single error over 120 frames shows that the routine was dropped at the first failure.
    Frames(120);
    EXPECT_EQ(RoutineCount(runner.Get()), 0u);
    EXPECT_TRUE(runner->trace.empty());
    int errors = 0;
    for (auto& e : Log::Captured()) errors += e.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
}

TEST_F(Scheduling, RoutinesStartedByNameCanBeStoppedByName) {
    // The wait is 10 s, or 600 frames, and no frame is run, so only the stop by name can bring the
    // count to 0.
    StartRoutine(runner.Get(), "Seconds", Arg(10.0f));
    EXPECT_EQ(RoutineCount(runner.Get()), 1u);
    StopRoutine(runner.Get(), "Seconds");
    EXPECT_EQ(RoutineCount(runner.Get()), 0u);
}

TEST_F(Scheduling, DelayedCallsFireAfterTheirDelayEvenOnInactiveObjects) {
    int64_t f = Time::FrameCount();
    Invoke(runner.Get(), "Hello", 0.5f);
    // Deactivating would end a routine, as shown above, but a delayed call stays pending and still
    // fires at frame f + 30.
    obj->SetActive(false);
    Frames(29);
    EXPECT_TRUE(runner->trace.empty());
    Frames(1);
    EXPECT_EQ(runner->trace, V{"hello@" + std::to_string(f + 30)});
}

TEST_F(Scheduling, ZeroDelayFiresInThisFramesPassNeverInsideTheCall) {
    class Caller : public Component {
    public:
        Ref<Runner> r;
        void EngineUpdate() override {
            if (r) Invoke(r.Get(), "Hello", 0);
            // Letting go of the reference after the first update makes this component ask only
            // once, however many frames run.
            r.Reset();
        }
    };
    // The type registry outlives a single run of the test, so the flag keeps the type from being
    // added twice if the test is repeated in one process.
    static bool reg = false;
    if (!reg) {
        auto s = Types().Owner(90);
        Types().Add<Caller>("Test.Caller");
        reg = true;
    }
    auto c = Object::Create("C")->AddComponent<Caller>();
    c->r = runner;
    Invoke(runner.Get(), "Hello", 0);  // between frames: the next frame's pass
    EXPECT_TRUE(runner->trace.empty());
    int64_t f = Time::FrameCount();
    // Updates run before the pass of delayed calls, so the call asked for in Caller's update is
    // still made in this frame. Both entries carry f + 1.
    Frames(1);
    // The one asked between frames, then the one asked from an update of that frame.
    EXPECT_EQ(runner->trace, (V{"hello@" + std::to_string(f + 1), "hello@" + std::to_string(f + 1)}));
}

TEST_F(Scheduling, RepeatingCallsCancelAndFreeze) {
    InvokeRepeating(runner.Get(), "Hello", 0, 0.1f);
    Frames(1);
    EXPECT_EQ(runner->trace.size(), 1u);  // first at the next frame's pass
    Frames(12);                           // 0.2 s more: two more calls
    EXPECT_EQ(runner->trace.size(), 3u);
    EXPECT_TRUE(IsInvoking(runner.Get(), "Hello"));
    Time::SetTimeScale(0);
    // At normal speed 30 frames are 0.5 s, enough for about five more calls. At scale zero there
    // are none.
    Frames(30);
    EXPECT_EQ(runner->trace.size(), 3u);
    Time::SetTimeScale(1);
    // Cancelled after time runs again, so the quiet 30 frames that follow are due to the cancel
    // and not to the freeze.
    CancelInvoke(runner.Get(), "Hello");
    Frames(30);
    EXPECT_EQ(runner->trace.size(), 3u);
    EXPECT_FALSE(IsInvoking(runner.Get()));
}

TEST_F(Scheduling, DestroyingTheOwnerCancelsItsDelayedCallsAndRoutines) {
    Invoke(runner.Get(), "Hello", 0.1f);
    StartRoutine(runner.Get(), runner->Forever());
    Destroy(obj);
    Frames(20);
    EXPECT_FALSE(runner);
    // Asks the scheduler as a whole, because the component that RoutineCount would need is gone by
    // now.
    EXPECT_EQ(Scheduler::Count(), 0u);
}

// ---------------------------------------------------------------- events

class Listener : public Component {
public:
    // Borrowed from the test, like ev below. On() uses out without a null check, so it must be set
    // before the first raise.
    std::vector<int>* out = nullptr;
    Event<int>* ev = nullptr;
    bool removeSelf = false;
    bool addOther = false;
    Listener* other = nullptr;
    void On(int v) {
        out->push_back(v);
        if (removeSelf) ev->Remove(this, &Listener::On);
        // Runs while the event is still being raised, which is what puts the snapshot to the test.
        if (addOther && other) ev->Add(other, &Listener::On);
    }
};

TEST_F(Scheduling, EventsRaiseOverASnapshotWithOwnerIdentity) {
    static bool reg = false;
    if (!reg) {
        auto s = Types().Owner(90);
        Types().Add<Listener>("Test.Listener");
        reg = true;
    }
    Event<int> ev;
    std::vector<int> got;
    auto a = Object::Create("A")->AddComponent<Listener>();
    auto b = Object::Create("B")->AddComponent<Listener>();
    a->out = b->out = &got;
    a->ev = b->ev = &ev;
    ev.Raise(0);  // no subscribers: nothing happens
    ev.Add(a.Get(), &Listener::On);
    ev.Add(a.Get(), &Listener::On);  // twice: called twice
    ev.Raise(1);
    EXPECT_EQ(got, (std::vector<int>{1, 1}));
    ev.Remove(a.Get(), &Listener::On);  // one occurrence
    got.clear();
    ev.Raise(2);
    EXPECT_EQ(got, (std::vector<int>{2}));
    ev.Remove(a.Get(), &Listener::On);
    ev.Add(a.Get(), &Listener::On);  // remove-then-add leaves one
    ev.Remove(a.Get(), &Listener::On);
    ev.Add(a.Get(), &Listener::On);
    got.clear();
    ev.Raise(3);
    EXPECT_EQ(got, (std::vector<int>{3}));
    // A handler that removes itself and adds another during a raise: the snapshot holds.
    a->removeSelf = true;
    a->addOther = true;
    a->other = b.Get();
    got.clear();
    // The raise works on the list as it was at the start: a is called, removes itself and adds b,
    // but b has to wait for the next raise.
    ev.Raise(4);
    EXPECT_EQ(got, (std::vector<int>{4}));
    got.clear();
    ev.Raise(5);
    EXPECT_EQ(got, (std::vector<int>{5}));  // only b now
    // A destroyed owner is never called.
    DestroyImmediate(Ref<Object>(&b->object()));
    got.clear();
    ev.Raise(6);
    EXPECT_TRUE(got.empty());
    // Nobody removed b's handler by hand. Once its owner is destroyed it no longer counts as a
    // subscriber.
    EXPECT_FALSE(ev.HasSubscribers());
}

TEST_F(Scheduling, ATaggedHandlerIsRemovedByItsTagWrittenAsALiteral) {
    Event<int> ev;
    std::vector<int> got;
    auto a = Object::Create("A")->AddComponent<Counter>();
    // A lambda cannot be compared with another one, so the owner and the tag together identify the
    // handler when it is removed.
    ev.Add(a.Get(), "count", [&](int v) { got.push_back(v); });
    ev.Raise(1);
    ev.Remove(a.Get(), "count");
    ev.Raise(2);
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_EQ(ev.Count(), 0u);
}

TEST_F(Scheduling, HandlerListsRunPersistentEntriesThenListenersAndRemoveOnlyListeners) {
    auto target = Object::Create("T");
    auto counter = target->AddComponent<Counter>();
    HandlerList list;
    HandlerList::Entry e;
    e.target = target;
    e.typeName = "Test.Counter";
    e.type = &TypeOf<Counter>();
    e.method = "BumpBy";
    e.arg = 5;
    list.entries.push_back(e);
    std::vector<int> order;
    // Records the counter's value at the moment the listener runs: 5 if the entry went first, and
    // not 5 if the listener did.
    list.AddListener(runner.Get(), [&] { order.push_back(counter->value); });
    list.Invoke();
    EXPECT_EQ(counter->value, 5);
    EXPECT_EQ(order, std::vector<int>{5});  // the listener ran after the entry
    list.RemoveAllListeners();
    // The entry is still in the list and bumps 5 to 10, while order stays at one element because
    // the listener is gone.
    list.Invoke();
    EXPECT_EQ(counter->value, 10);
    EXPECT_EQ(order.size(), 1u);
    EXPECT_TRUE(list.Calls("Test.Counter", "BumpBy"));
}

TEST_F(Scheduling, NamedMessagesReachEveryComponentWithTheMethodOnActiveObjectsOnly) {
    auto o = Object::Create("M");
    auto c1 = o->AddComponent<Counter>();
    auto c2 = o->AddComponent<Counter>();
    c2->SetEnabled(false);
    // Has no BumpBy, so the message must pass over it and still reach the counters.
    o->AddComponent<Runner>();
    o->SendMessage("BumpBy", Arg(2));
    EXPECT_EQ(c1->value, 2);
    EXPECT_EQ(c2->value, 2);  // disabled components answer too
    o->SendMessage("NoSuchMethod");
    o->SetActive(false);
    // Dropped for the whole object while it is inactive. Had it arrived, c1 would hold 4.
    o->SendMessage("BumpBy", Arg(2));
    EXPECT_EQ(c1->value, 2);
}

}  // namespace
}  // namespace enginetest
