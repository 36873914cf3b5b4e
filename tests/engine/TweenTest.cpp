// The tween library: eases, loops, kill and complete rules, targets, time modes,
// rotations, sequences, delayed calls, shakes and paths.
#include "engine/tween/Tween.h"

#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

class Tweening : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp, which resets and initialises the app. The Clear that follows
        // means each test starts with no tweens, so the ActiveCount and KillAll numbers below
        // count only its own.
        Tweens::Install();
        Tweens::Clear();
        obj = Object::Create("Box");
        Frames(1);  // frame 0 has no delta; tweens made from here move by 1/60 s a frame
    }
    // A test may end with tweens still running, and their callbacks refer to this fixture or to
    // locals of the finished test body. They are dropped before the app is reset.
    void TearDown() override {
        Tweens::Clear();
        EngineTest::TearDown();
    }
    // Runs frames until `seconds` of 1/60 s frames have passed.
    void Seconds(double seconds) { Frames(int(std::lround(seconds * 60))); }
    // Each comparison adds 0 or 1. The captured log is cleared in the base SetUp, so the count
    // covers the current test only.
    static int Errors() {
        int n = 0;
        for (const auto& e : Log::Captured()) n += e.level == LogLevel::Error;
        return n;
    }
    Ref<Object> obj;
    std::vector<std::string> calls;
    // Logs the lifecycle callbacks into `calls` in the order they fire, so a test can compare the
    // whole sequence at once. The tween is returned so that callers can keep chaining, for example
    // with OnUpdate.
    Tween Record(Tween t) {
        return t.OnStart([this] { calls.push_back("start"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
};

// Plain TEST without the fixture: eases are pure functions of their arguments and need no running
// engine.
TEST(Ease, ValuesAtSamplePoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InExpo
    // at 0.5 is 2^-5 = 0.03125, and InBounce at 0.5 mirrors OutBounce: 1 - 0.765625 = 0.234375.
    // OutBounce at 1 / 2.75 is the first touch of the ground, where the value is already 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.13397461f},
        {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutCubic, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << EaseName(c.ease) << " at " << c.t;
    // Every ease starts at 0 and ends at 1.
    for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
        // The loop casts consecutive integers to Ease, which relies on InOutBounce being the last
        // enumerator. An ease added after it would not be checked here.
        EXPECT_NEAR(EaseValue(Ease(e), 0), 0, 1e-6) << EaseName(Ease(e));
        EXPECT_NEAR(EaseValue(Ease(e), 1), 1, 1e-6) << EaseName(Ease(e));
    }
    // The back overshoot is a parameter: a smaller one pulls back less.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.6f), 0.125f * 1.6f - 0.25f * 0.6f, 1e-6);
    // With overshoot 0.6 the value is 0.2 - 0.15 = 0.05, while the default dips to about -0.088.
    EXPECT_GT(EaseValue(Ease::InBack, 0.5f, 0.6f), EaseValue(Ease::InBack, 0.5f));
    Ease parsed;
    EXPECT_TRUE(ParseEase("InOutQuad", parsed));
    EXPECT_EQ(parsed, Ease::InOutQuad);
    EXPECT_FALSE(ParseEase("Wobbly", parsed));
}

TEST_F(Tweening, DefaultEaseIsOutQuadAndStartIsReadAfterTheDelay) {
    obj->transform().SetPosition({0, 0, 0});
    Tween t = Tweens::MoveX(obj, 10, 1).SetDelay(0.5f).OnStart([this] { calls.push_back("start"); });
    Seconds(0.25);
    obj->transform().SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    Seconds(0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Seconds(0.5);
    // Gives 8.5, since out-quad at 0.5 is 1 - 0.5^2 = 0.75. A start read when the tween was made
    // would give 0 + 10 * 0.75 = 7.5 instead.
    EXPECT_NEAR(obj->transform().Position().x, 4 + 6 * 0.75f, 1e-3);  // out-quad at 0.5
    Seconds(0.5);
    EXPECT_NEAR(obj->transform().Position().x, 10, 1e-5);
    EXPECT_FALSE(t.IsActive());
}

// Checks both the final value and the callback sequence: one start, one step per loop including
// the last, then complete and kill.
TEST_F(Tweening, LoopCountsAndTypesEndWhereExpected) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // From 1 to 1.5: a yoyo with an odd count ends at the target, an even one at the start.
    const Case cases[] = {
        {1, LoopType::Yoyo, 1.5f},        {2, LoopType::Yoyo, 1.0f},        {3, LoopType::Yoyo, 1.5f},
        {4, LoopType::Yoyo, 1.0f},        {5, LoopType::Yoyo, 1.5f},        {3, LoopType::Restart, 1.5f},
        {3, LoopType::Incremental, 2.5f},
    };
    for (const auto& c : cases) {
        calls.clear();
        // The cases share one object, and each tween reads its start from it. Without this reset
        // the second case would begin at the scale the first one left.
        obj->transform().SetLocalScale(Vec3(1));
        Record(Tweens::Scale(obj, 1.5f, 0.1f).SetEase(Ease::InBack).SetLoops(c.loops, c.type));
        // Each loop takes 6 frames, and the extra 0.05 s adds 3 more, so the tween is over and a
        // late extra callback would show up in `calls`. The incremental case adds 0.5 per loop: 1,
        // 1.5, 2, 2.5.
        Seconds(0.1 * c.loops + 0.05);
        EXPECT_NEAR(obj->transform().LocalScale().x, c.end, 1e-5) << c.loops << " loops, type " << int(c.type);
        std::vector<std::string> expected{"start"};
        for (int i = 0; i < c.loops; ++i) expected.push_back("step");
        expected.push_back("complete");
        expected.push_back("kill");
        EXPECT_EQ(calls, expected) << c.loops << " loops";
    }
}

TEST_F(Tweening, YoyoPlaysEverySecondLoopBackwards) {
    obj->transform().SetPosition({0, 0, 0});
    // A loop count of -1 runs without end. The checks fall at 0.25 s, at 0.75 s (halfway through
    // the reversed loop, 1 - 0.5) and at 1 s, when it is back at the start.
    Tweens::MoveX(obj, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(0.25);
    EXPECT_NEAR(obj->transform().Position().x, 0.5f, 1e-4);
    Seconds(0.5);
    EXPECT_NEAR(obj->transform().Position().x, 0.5f, 1e-4);  // on the way back
    Seconds(0.25);
    EXPECT_NEAR(obj->transform().Position().x, 0.0f, 1e-4);
}

// Kill(true) jumps to the end of the whole tween before killing it, and logs complete but no step
// for the loops it skips. With 3 yoyo loops that end is the target, because the count is odd.
TEST_F(Tweening, KillVersusCompleteOnFiniteAndEndlessTweens) {
    struct Case {
        int loops;
        bool complete;
        float x;  // where the object is after the kill
        std::vector<std::string> calls;
    };
    // Linear 0 -> 10 in 1 s, killed after 0.25 s.
    const Case cases[] = {
        {1, false, 2.5f, {"start", "kill"}},
        {1, true, 10.0f, {"start", "complete", "kill"}},
        {3, true, 10.0f, {"start", "complete", "kill"}},
        {-1, false, 2.5f, {"start", "kill"}},
        {-1, true, 2.5f, {"start", "kill"}},  // an endless tween stays where it is
    };
    for (const auto& c : cases) {
        calls.clear();
        obj->transform().SetPosition({0, 0, 0});
        Tween t = Record(Tweens::MoveX(obj, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, LoopType::Yoyo));
        Seconds(0.25);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        // Time goes on after the kill to show that the object no longer moves and no callback
        // arrives late.
        Seconds(0.25);
        t.Kill(c.complete);  // a second kill does nothing
        EXPECT_NEAR(obj->transform().Position().x, c.x, 1e-4) << c.loops << " loops, complete " << c.complete;
        EXPECT_EQ(calls, c.calls) << c.loops << " loops, complete " << c.complete;
    }
}

// An object and its transform count as the same target: tweens made on the object are found and
// killed through its transform. Tweens on other objects, and delayed calls with no target, are
// left alone.
TEST_F(Tweening, KillByTargetAndKillAll) {
    Ref<Object> other = Object::Create("Other");
    int kills = 0;
    Tweens::MoveX(obj, 5, 1).OnKill([&] { ++kills; });
    Tweens::MoveY(obj, 5, 1).OnKill([&] { ++kills; });
    Tween keep = Tweens::MoveX(other, 5, 1);
    Tweens::DelayedCall(0.5f, [this] { calls.push_back("called"); });
    Seconds(0.1);
    EXPECT_TRUE(Tweens::IsTweening(obj));
    EXPECT_TRUE(Tweens::IsTweening(obj->transform()));
    EXPECT_EQ(Tweens::Kill(obj->transform()), 2);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 2);  // the other object's move and the delayed call
    // Long enough for the delayed call, due at 0.5 s, to have run if KillAll had missed it.
    Seconds(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Destroying a target ends its tweens without complete or even kill callbacks, unlike an explicit
// Kill. This holds for a child destroyed with its parent and for a delayed call bound to a
// component.
TEST_F(Tweening, DestroyedTargetKillsItsTweensSilently) {
    Ref<Object> child = Object::Create("Child", obj);
    Record(Tweens::MoveX(child, 5, 1));
    Record(Tweens::LocalRotate(obj, {0, 0, 90}, 1));
    auto counter = obj->AddComponent<Counter>();
    Tweens::DelayedCall(counter.Get(), 0.5f, [this] { calls.push_back("called"); });
    Seconds(0.2);
    // Drops the start entries logged so far, so anything found at the end came after the
    // destruction.
    calls.clear();
    Destroy(obj);  // the child and the component go with it
    Seconds(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(Tweens::IsTweening(child));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Tweening, ATargetDestroyedByTheTweensOwnLastUpdateGetsNoMoreCallbacks) {
    Ref<Object> child = Object::Create("Child", obj);
    Ref<Object> other = Object::Create("Other", obj);
    Record(Tweens::MoveX(child, 5, 0.2f)).OnUpdate([child] {
        // True only on the last of the 12 updates: the one before it is at 11/12, where out-quad
        // gives about 0.993 and x is still 4.965. The target therefore dies after its final move
        // but before step, complete and kill would be called.
        if (child->transform().Position().x >= 5 - 1e-4f) DestroyImmediate(child);
    });
    // A setter that destroys its own target at the end does the same.
    Record(Tweens::To(
        other, [] { return 0.0f; },
        [other](float v) {
            // The tween is bound to `other` by the first argument, so destroying that object from
            // inside the setter has to silence the callbacks in the same way.
            if (v >= 1) DestroyImmediate(other);
        },
        1.0f, 0.2f));
    Seconds(0.1);
    calls.clear();
    Seconds(0.3);
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Errors(), 0);
}

// Deactivating an object neither pauses nor kills its tweens, so it can be moved while hidden and
// the callbacks still fire.
TEST_F(Tweening, TweensRunOnInactiveObjects) {
    obj->SetActive(false);
    Record(Tweens::LocalMoveY(obj, 3, 0.5f));
    Seconds(0.6);
    EXPECT_NEAR(obj->transform().LocalPosition().y, 3, 1e-5);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(Tweening, UnscaledTweensAndRealTimeCallsRunAtTimeScaleZero) {
    Ref<Object> b = Object::Create("B");
    Tweens::MoveX(obj, 1, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveX(b, 1, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    Tweens::DelayedCall(0.25f, [this] { calls.push_back("scaled"); });
    // The trailing true makes the delay count real time, so this call comes due while the time
    // scale is 0.
    Tweens::DelayedCall(0.25f, [this] { calls.push_back("real"); }, true);
    Time::SetTimeScale(0);
    Seconds(0.3);
    EXPECT_EQ(obj->transform().Position().x, 0);
    EXPECT_NEAR(b->transform().Position().x, 0.6f, 1e-4);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    Time::SetTimeScale(2);  // scaled time now runs twice as fast
    // These 0.1 s count as 0.2 s of scaled time, so obj reaches 0.2 / 0.5 = 0.4, while b is at 0.4
    // s of real time, 0.4 / 0.5 = 0.8. The scaled call needs 0.25 s and so waits for the next
    // step, which brings it to 0.3 s.
    Seconds(0.1);
    EXPECT_NEAR(obj->transform().Position().x, 0.4f, 1e-4);
    EXPECT_NEAR(b->transform().Position().x, 0.8f, 1e-4);
    EXPECT_EQ(calls, (std::vector<std::string>{"real"}));
    Seconds(0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Tweening, CallbackOrderAndChainsFromCallbacks) {
    // Set by every update and cleared on completion, so it ends up false only if no update runs
    // after the completion callback.
    bool moving = false;
    std::vector<std::string> seen;
    Tweens::MoveY(obj, 2, 0.1f)
        .OnUpdate([&] { moving = true; })
        .OnComplete([&] {
            moving = false;
            seen.push_back("rise done");
            // A chain: the next tween starts from where this one ended, from the next frame.
            Tweens::MoveY(obj, 1, 0.1f).OnComplete([&] { seen.push_back("settle done"); });
        });
    Seconds(0.1);
    EXPECT_FALSE(moving);  // the update of the last step ran before the completion
    EXPECT_EQ(seen, std::vector<std::string>{"rise done"});
    EXPECT_NEAR(obj->transform().Position().y, 2, 1e-5);
    // One frame is enough to see y drop below 2, which shows that the tween made inside the
    // callback is already running.
    Frames(1);
    EXPECT_LT(obj->transform().Position().y, 2.0f);
    Seconds(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"rise done", "settle done"}));
    EXPECT_NEAR(obj->transform().Position().y, 1, 1e-5);
}

// Tweens on the same property do not replace each other. Both x tweens write until the first ends
// at 0.2 s, after which only the one towards -4 is left. The y tween is unaffected.
TEST_F(Tweening, ParallelTweensOnOneTargetAndTheLastToFinishWins) {
    Tweens::MoveX(obj, 4, 0.2f);
    Tweens::MoveY(obj, 2, 0.3f);
    Tweens::MoveX(obj, -4, 0.5f);  // also on x: it ends last and wins
    Seconds(0.3);
    EXPECT_NEAR(obj->transform().Position().y, 2, 1e-5);
    Seconds(0.2);
    EXPECT_NEAR(obj->transform().Position().x, -4, 1e-5);
}

// An exception from a callback must not escape into the frame loop or stop the tween from
// finishing: kill is still called, and exactly one error is logged.
TEST_F(Tweening, FailingCallbackIsContained) {
    Tweens::MoveX(obj, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); }).OnKill([this] {
        calls.push_back("kill");
    });
    Seconds(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_EQ(Errors(), 1);
}

TEST_F(Tweening, RotationsFastBeyond360RelativeAndIncremental) {
    struct Case {
        Vec3 startEuler;
        Vec3 to;
        RotateMode mode;
        bool relative;
        float midZ;  // z read back at half time (linear ease)
    };
    // Angles read back within 0 to 360, so midZ is the wrapped value. The first case is at -180,
    // read as 180; the relative one is at 270 + 180 = 450, read as 90; the last is at 30 + 489 / 2
    // = 274.5.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, -360}, RotateMode::FastBeyond360, false, 180},  // a full turn clockwise
        {{0, 0, 0}, {0, 0, 350}, RotateMode::Fast, false, 355},            // the short way: -10
        {{0, 0, 0}, {0, 0, 350}, RotateMode::FastBeyond360, false, 175},
        {{0, 0, 270}, {0, 0, 360}, RotateMode::Fast, true, 90},  // relative: +360 in full
        {{0, 0, 30}, {0, 0, 519}, RotateMode::FastBeyond360, false, 274.5f},
    };
    for (const auto& c : cases) {
        obj->transform().SetLocalEulerAngles(c.startEuler);
        Tween t = Tweens::LocalRotate(obj, c.to, 1, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Seconds(0.5);
        EXPECT_NEAR(obj->transform().LocalEulerAngles().z, c.midZ, 1e-2) << c.to.z;
        // The tween is only half done, and would go on turning the object during the next case.
        t.Kill();
    }
    // Incremental endless loops: each loop adds another whole turn; a loop end per turn.
    obj->transform().SetLocalEulerAngles({0, 0, 0});
    int turns = 0;
    Tweens::LocalRotate(obj, {0, 0, 360}, 0.5f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .OnStepComplete([&] { ++turns; });
    // Two and a half loops: two step callbacks, and half of the third turn, which reads 180.
    Seconds(1.25);
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(obj->transform().LocalEulerAngles().z, 180, 1e-2);
}

TEST_F(Tweening, FromTweensStartAtTheOffsetAtOnce) {
    obj->transform().SetPosition({1, 2, 0});
    Tweens::MoveY(obj, 10, 0.5f).From(true);  // from 2 + 10 back to 2
    // Checked before any frame has run: From applies the start value at once, so the object is
    // never drawn at its old position first.
    EXPECT_NEAR(obj->transform().Position().y, 12, 1e-5);
    obj->transform().SetLocalScale(Vec3(1));
    // Without the argument the given value is taken as it is, so the scale goes from 0 back to the
    // 1 it had.
    Tweens::Scale(obj, 0.0f, 0.5f).From();
    EXPECT_EQ(obj->transform().LocalScale(), Vec3(0));
    Seconds(0.5);
    EXPECT_NEAR(obj->transform().Position().y, 2, 1e-5);
    EXPECT_NEAR(obj->transform().LocalScale().x, 1, 1e-5);
}

TEST_F(Tweening, GetterSetterTweensOfEveryValueKind) {
    float f = 0;
    Vec2 v2{0};
    Color c{0, 0, 0, 0};
    Quat q{1, 0, 0, 0};
    auto counter = obj->AddComponent<Counter>();
    // This is the only one of the four with a target, the component. Killing by that component
    // later freezes f at its halfway value of 1 while the others run to their end.
    Tweens::To(counter, [&] { return f; }, [&](float x) { f = x; }, 2.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](const Vec2& x) { v2 = x; }, Vec2(2, 4), 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](const Color& x) { c = x; }, Color(1, 1, 1, 1), 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return q; }, [&](const Quat& x) { q = x; }, QuatFromEuler({0, 0, 90}), 0.5f)
        .SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_NEAR(f, 1, 1e-4);
    EXPECT_NEAR(v2.y, 2, 1e-4);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    EXPECT_NEAR(EulerFromQuat(q).z, 45, 1e-2);
    EXPECT_TRUE(Tweens::IsTweening(counter));
    EXPECT_EQ(Tweens::Kill(counter), 1);
    // Completes the full 0.5 s, so the remaining tweens are finished before the locals captured by
    // reference go out of scope.
    Seconds(0.25);
    EXPECT_NEAR(f, 1, 1e-4);
    EXPECT_NEAR(v2.y, 4, 1e-4);
}

TEST_F(Tweening, SequencesAppendJoinLoopAndRestartThemselves) {
    obj->transform().SetPosition({0, 0, 0});
    Sequence s = Tweens::NewSequence();
    // Join starts its tween together with the one appended before it and adds no length here. One
    // cycle is the two moves until 0.5 s, a gap until 0.75 s, the callback, then the move back
    // until 1.25 s: 0.5 + 0.25 + 0.5.
    s.Append(Tweens::MoveX(obj, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(obj, 1, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([this] { calls.push_back("cb"); })
        .Append(Tweens::MoveX(obj, 0, 0.5f).SetEase(Ease::Linear));
    EXPECT_NEAR(s.Duration(), 1.25f, 1e-6);
    s.SetLoops(2, LoopType::Restart).OnStepComplete([this] { calls.push_back("cycle"); });
    Seconds(0.5);
    EXPECT_NEAR(obj->transform().Position().x, 1, 1e-4);
    EXPECT_NEAR(obj->transform().Position().y, 1, 1e-4);
    Seconds(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"cb"});
    EXPECT_NEAR(obj->transform().Position().x, 0.5f, 1e-4);  // the second move starts from 1
    // Now 1.5 s in, which is 0.25 s into the second cycle.
    Seconds(0.25 + 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb", "cycle"}));
    EXPECT_NEAR(obj->transform().Position().x, 0.5f, 1e-4);  // restarted from 0
    // The first cycle left y at 1, so a value of 0.5 means that the restart replays the move from
    // its original start of 0.
    EXPECT_NEAR(obj->transform().Position().y, 0.5f, 1e-4);
    Seconds(1.0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"cb", "cycle", "cb", "cycle"}));
    EXPECT_NEAR(obj->transform().Position().x, 0, 1e-4);
}

TEST_F(Tweening, SequenceKilledFromItsOwnCycleEndStartsAFreshTurn) {
    // A turn sequence whose end-of-cycle callback kills it and makes the next turn: the
    // reversed second cycle of a yoyo never plays.
    Ref<Object> ring = obj;
    ring->transform().SetLocalEulerAngles({0, 0, 0});
    Sequence current;
    int turns = 0;
    // Refers to itself and to `current` by reference, so every turn shares the same handle and
    // counter. It kills the sequence whose callback is running, which has to be allowed in the
    // middle of that sequence's own update.
    std::function<void()> next = [&] {
        current.Kill();
        ++turns;
        current = Tweens::NewSequence();
        current.Append(Tweens::LocalRotate(ring, {0, 0, 400.0f * turns}, 0.5f, RotateMode::FastBeyond360)
                           .SetEase(Ease::Linear));
        current.SetLoops(2, LoopType::Yoyo).OnStepComplete(next);
    };
    next();
    Seconds(0.5);
    // One turn from the direct call and one from the end of the first cycle at 0.5 s.
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(ring->transform().LocalEulerAngles().z, 40, 1e-2);  // 400 read back
    Seconds(0.25);
    // The second turn goes from 40 to 800 (760 degrees): at half time 420, read as 60.
    EXPECT_NEAR(ring->transform().LocalEulerAngles().z, 60, 1e-2);
}

TEST_F(Tweening, DelayedCallsCanBeKilledAndCompleted) {
    Tween a = Tweens::DelayedCall(0.2f, [this] { calls.push_back("a"); });
    Tween b = Tweens::DelayedCall(0.2f, [this] { calls.push_back("b"); });
    Tween c = Tweens::DelayedCall(0.2f, [this] { calls.push_back("c"); });
    a.Kill();
    // Completing a delayed call runs its callback immediately and uses it up: "c" does not appear
    // again when the 0.2 s are over. The killed call never runs.
    c.Complete();  // runs it now
    EXPECT_EQ(calls, std::vector<std::string>{"c"});
    Seconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));
    EXPECT_FALSE(b.IsActive());
}

// The offset is measured on each update, so the bounds hold for the whole shake and not only at
// sampled times. The lower bound of 0.5 makes sure the object moves at all.
TEST_F(Tweening, ShakeStaysWithinItsStrengthAndReturnsHome) {
    obj->transform().SetLocalPosition({5, 5, -10});
    float furthest = 0;
    Tweens::ShakePosition(obj, 1, 2, 20, 90, false, true).OnUpdate([&] {
        Vec3 d = obj->transform().LocalPosition() - Vec3(5, 5, -10);
        furthest = std::max(furthest, glm::length(d));
        EXPECT_EQ(d.z, 0);
    });
    Seconds(1.1);
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 2.0f + 1e-4f);
    // Compared exactly, not within a tolerance: the end has to restore the original position, with
    // no drift left from the offsets.
    EXPECT_EQ(obj->transform().LocalPosition(), Vec3(5, 5, -10));
    obj->transform().SetLocalScale(Vec3(1));
    Tweens::ShakeScale(obj, 0.6f, 1, 10, 90).SetLoops(1);
    Seconds(0.3);
    EXPECT_NE(obj->transform().LocalScale(), Vec3(1));
    // Brings the total to 0.7 s, past the 0.6 s shake, so the scale has to be back at exactly 1.
    Seconds(0.4);
    EXPECT_EQ(obj->transform().LocalScale(), Vec3(1));
}

TEST_F(Tweening, PathGoesThroughEveryWaypointAtAnEvenSpeed) {
    obj->transform().SetPosition({0, 0, 0});
    // Legs of 3, 1 and 4 units over 8 s: one unit per second.
    Tweens::Path(obj, {{3, 0, 0}, {3, 1, 0}, {-1, 1, 0}}, 8, 10).SetEase(Ease::Linear);
    Seconds(3);
    EXPECT_NEAR(glm::length(obj->transform().Position() - Vec3(3, 0, 0)), 0, 1e-3);
    // Half a second into the leg of length 1, so halfway up it. The last 4.5 s cover the other
    // half and the 4 units to the end.
    Seconds(0.5);
    EXPECT_NEAR(glm::length(obj->transform().Position() - Vec3(3, 0.5f, 0)), 0, 1e-3);
    Seconds(4.5);
    EXPECT_NEAR(glm::length(obj->transform().Position() - Vec3(-1, 1, 0)), 0, 1e-4);
}

}  // namespace
}  // namespace enginetest
