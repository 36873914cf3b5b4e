// The update loop, its timers and camera switch, the collision forwarder, and the
// framework scene start, through the real engine on the framework test scene.
#include "tests/framework/FrameworkTestSupport.h"

namespace frameworktest {
namespace {

using Loop = FrameworkTest;

TEST_F(Loop, GameCallbackFirstThenKeysInOrderAndRemovalsAfterThePass) {
    Load("FrameworkTest");
    std::vector<std::string> calls;
    // This has to follow the load, because the game sets its own callback while it is constructed
    // and would replace this one.
    UpdateController::toUpdate = [&](float) { calls.push_back("game"); };
    UpdateController::AddUpdatable("a", [&](float) {
        calls.push_back("a");
        UpdateController::RemoveUpdatable("a");  // still called in this pass
        UpdateController::RemoveUpdatable("missing");
    });
    UpdateController::AddUpdatable("b", [&](float dt) {
        calls.push_back("b");
        EXPECT_FLOAT_EQ(dt, 1.0f / 60);
    });
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"game", "a", "b"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"game", "b"}));

    // A key that exists keeps its place and takes the new callback.
    UpdateController::AddUpdatable("c", [&](float) { calls.push_back("c"); });
    UpdateController::AddUpdatable("b", [&](float) { calls.push_back("b2"); });
    // Only "b" existed already. Adding the new key "c" gives no warning, so the count is 1.
    EXPECT_EQ(LogCount("Reset Updatable", LogLevel::Warning), 1);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"game", "b2", "c"}));

    // Removed and added again in one tick: the removal wins at the end of the tick.
    UpdateController::RemoveUpdatable("c");
    UpdateController::AddUpdatable("c", [&](float) { calls.push_back("c2"); });
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"game", "b2", "c2", "game", "b2"}));
}

TEST_F(Loop, PhysicsPassRunsKeyedCallbacksWithTheFixedStepWithoutTheGame) {
    Load("FrameworkTest");
    // The physics pass must cope with an empty game callback and still reach the keyed ones.
    UpdateController::toFixedStep = {};
    int steps = 0;
    float seen = 0;
    UpdateController::AddFixedUpdatable("k", [&](float dt) {
        ++steps;
        seen = dt;
    });
    // The new callback replaces the old one under the same key. It adds 100 a step, so the 100
    // steps of one second give about 10000, and the tolerance of 200 allows two steps either way.
    UpdateController::AddFixedUpdatable("k", [&](float dt) {
        steps += 100;
        seen = dt;
    });
    EXPECT_EQ(LogCount("Reset FixedUpdatable", LogLevel::Warning), 1);
    EXPECT_EQ(UpdateController::fixedUpdatables.size(), 1u);
    RunSeconds(1);
    EXPECT_NEAR(steps, 100 * 100, 200);  // 0.01 s steps, the second callback only
    EXPECT_FLOAT_EQ(seen, 0.01f);
    UpdateController::RemoveFixedUpdatable("k");
    // Two frames last 0.033 s and hold several steps of 0.01 s, so a removal that waits for the
    // end of a pass has been carried out by then.
    Frames(2);
    EXPECT_TRUE(UpdateController::fixedUpdatables.empty());
}

TEST_F(Loop, AFailingCallbackIsLoggedAndThePassGoesOn) {
    Load("FrameworkTest");
    int after = 0;
    UpdateController::toUpdate = [](float) { throw std::runtime_error("game broke"); };
    UpdateController::AddUpdatable("bad", [](float) {
        // The removal is queued before the throw. It must still be applied after the pass, or the
        // failing callback would run again in every frame.
        UpdateController::RemoveUpdatable("bad");
        throw std::runtime_error("keyed broke");
    });
    UpdateController::AddUpdatable("good", [&](float) { ++after; });
    // Both failures happen in this one frame. Each is caught separately, since the keyed callbacks
    // run after the game's failure and "good" runs after the failure of "bad".
    Frames(1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Logged("game broke"));
    EXPECT_TRUE(Logged("keyed broke"));
    EXPECT_FALSE(UpdateController::updatables.Contains("bad"));  // its removal still happened
}

TEST_F(Loop, LaunchItStepsAndEnds) {
    Load("FrameworkTest");
    // Steps run while the index is below the count, so 2.5 gives 0, 1 and 2. The end comes one
    // interval after the last step: 3 * 0.1 = 0.3 s. A zero or negative count has no steps and
    // ends at once.
    struct Case {
        float count, dt;
        std::vector<int> steps;
        float endAt;
    } cases[] = {
        {3, 0.5f, {0, 1, 2}, 1.5f},
        {2.5f, 0.1f, {0, 1, 2}, 0.3f},
        {0, 1, {}, 0},
        {-2, 1, {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<int> steps;
        std::vector<double> at;
        // The -1 marks an end that has not been called, which cannot be mistaken for an end at
        // time 0.
        double start = Time::SceneTime(), endTime = -1;
        UpdateController::LaunchIt(c.count, c.dt, [&](int i) {
            steps.push_back(i);
            at.push_back(Time::SceneTime() - start);
        }, [&] { endTime = Time::SceneTime() - start; });
        if (!c.steps.empty()) {
            EXPECT_EQ(at.front(), 0) << "the first step runs inside the call";
        } else {
            EXPECT_EQ(endTime, 0) << "count " << c.count << ": the end runs inside the call";
        }
        // The callbacks hold references to locals of this loop pass. Running 0.2 s past the
        // expected end lets the routine finish before those locals are gone.
        RunSeconds(c.endAt + 0.2);
        EXPECT_EQ(steps, c.steps) << "count " << c.count;
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], i * c.dt, 1.5 / 60) << "count " << c.count;
        EXPECT_NEAR(endTime, c.endAt, 1.5 / 60) << "count " << c.count;
    }
    UpdateController::LaunchIt(0, 1, {}, {});  // an empty end does nothing
    Frames(1);
}

TEST_F(Loop, TimersFireLaterAndStopAllTimersDropsThemAndTheKeyedMaps) {
    Load("FrameworkTest");
    int fired = 0;
    UpdateController::Timer(0, [&] { ++fired; });
    EXPECT_EQ(fired, 0);  // never inside the call
    // A delay of zero still waits for the next frame, so a caller can finish its own work before
    // the callback runs.
    Frames(1);
    EXPECT_EQ(fired, 1);

    bool late = false;
    UpdateController::Timer(2, [&] { late = true; });
    UpdateController::AddUpdatable("x", [](float) {});
    UpdateController::RemoveUpdatable("queued");
    auto game = UpdateController::toUpdate;
    RunSeconds(1);
    UpdateController::StopAllTimers();
    // The timer was due 2 s after its start and was dropped after 1 s. By now 3 s have passed, so
    // one that had survived would have fired.
    RunSeconds(2);
    EXPECT_FALSE(late);
    EXPECT_TRUE(UpdateController::updatables.empty());
    EXPECT_TRUE(bool(UpdateController::toUpdate));  // the game's callbacks stay
}

TEST_F(Loop, StopAllTimersFromInsideAStepEndsEveryRoutineThere) {
    Load("FrameworkTest");
    std::vector<int> steps;
    bool ended = false, other = false;
    UpdateController::Timer(0.5f, [&] { other = true; });
    // Step 0 runs inside this call and step 1 about 0.1 s later from the loop. The stop therefore
    // comes from within the routine it ends, which must not go on to step 2 or to its end
    // callback. The separate timer, due at 0.5 s, is dropped as well.
    UpdateController::LaunchIt(5, 0.1f, [&](int i) {
        steps.push_back(i);
        if (i == 1) UpdateController::StopAllTimers();  // a restart from a button's feedback
    }, [&] { ended = true; });
    // Left alone, the five steps would end at 0.5 s, so one second is enough to show anything that
    // kept running.
    RunSeconds(1);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    EXPECT_FALSE(ended);
    EXPECT_FALSE(other);
    UpdateController::Timer(0.1f, [&] { other = true; });  // timers start again afterwards
    RunSeconds(0.2);
    EXPECT_TRUE(other);
}

TEST_F(Loop, CamerasSwitchAndTheMainCameraFollows) {
    Load("FrameworkTest");
    EXPECT_TRUE(UpdateController::IsGameCamera());  // the game switched at construction
    EXPECT_FALSE(UpdateController::IsMainCamera());
    // Camera::Main() has to follow the switch, because the pointer rays start from the main
    // camera.
    EXPECT_EQ(Camera::Main()->object().Name(), "Game Camera");
    UpdateController::SetMainCamera();
    EXPECT_TRUE(UpdateController::IsMainCamera());
    EXPECT_FALSE(UpdateController::IsGameCamera());
    EXPECT_EQ(Camera::Main()->object().Name(), "Main Camera");
}

TEST_F(Loop, TimeSinceLevelLoadCountsFromTheLastPassage) {
    Load("FrameworkTest");
    RunSeconds(1);
    // No passage has taken place since the load, so both clocks still agree.
    EXPECT_FLOAT_EQ(UpdateController::timeSinceLevelLoad(), UpdateController::time());
    // This stores the current time as the start of the level and also moves the camera back to the
    // centre.
    UpdateController::OnSceneLoaded();
    EXPECT_FLOAT_EQ(UpdateController::timeSinceLevelLoad(), 0);
    EXPECT_EQ(CameraController::cameraPosition(), Vec2(0, 0));
    RunSeconds(0.5);
    EXPECT_NEAR(UpdateController::timeSinceLevelLoad(), 0.5, 1e-3);
}

TEST_F(Loop, TheSceneStartWiresTheFrameworkThenTheGame) {
    // These four settings are deliberately wrong and are made before the load, so the checks below
    // show that the scene start replaces them: the physics step drops to 0.01 s or less, the sound
    // is audible and running again, and the stale key is gone.
    Time::SetFixedDeltaTime(0.02f);
    AudioListenerSettings::SetVolume(0);
    AudioListenerSettings::SetPaused(true);
    UpdateController::AddUpdatable("stale", [](float) {});
    Load("FrameworkTest");
    EXPECT_EQ(GameControllerFace::platform, GameControllerFace::Platform::Phone);
    EXPECT_EQ(GameController::platform, GameController::Platform::Phone);
    EXPECT_TRUE(ScreenSettings::SleepTimeoutNever());
    EXPECT_LE(Time::FixedDeltaTime(), 0.01f);
    EXPECT_EQ(AudioListenerSettings::Volume(), 1);
    EXPECT_FALSE(AudioListenerSettings::Paused());
    EXPECT_TRUE(UpdateController::updatables.empty());
    EXPECT_EQ(GameController::constructed, 1);
    EXPECT_TRUE(bool(UpdateController::toUpdate));
    EXPECT_TRUE(bool(UpdateController::toFixedStep));
    EXPECT_TRUE(ResourcesController::instance && AdsController::instance && GUIController::instance);
    EXPECT_TRUE(LanguageController::IsKnownLanguage("English"));
    RunSeconds(0.5);
    EXPECT_GT(GameController::physicsSteps, 0);
    // The game records the interval it is given, which must be the engine's fixed step and not the
    // frame time.
    EXPECT_FLOAT_EQ(GameController::lastPhysicsDt, Time::FixedDeltaTime());

    // A second start builds everything again and a new game; the tables are not re-read.
    LanguageController::languages.push_back("Marker");
    Load("FrameworkTest");
    EXPECT_EQ(GameController::constructed, 2);
    EXPECT_TRUE(LanguageController::IsKnownLanguage("Marker"));
}

TEST_F(Loop, WithoutAGameTheSceneStartsAndWarns) {
    // The game has to be unplugged before the load, since the scene start is what constructs it.
    GameControllerFace::Unplug();
    Load("FrameworkTest");
    EXPECT_TRUE(Logged("No game is plugged into the framework"));
    EXPECT_EQ(UpdateController::instance->object().Name(), "UpdateController");
    GameControllerFace::OnClick({1, 1});  // the face's own handlers do nothing
    RunSeconds(0.5);
    EXPECT_EQ(LogCount("", LogLevel::Error), 0);
}

// ---------------------------------------------------------------- CollisionDetector

TEST_F(Loop, CollisionDetectorForwardsContactsAndTriggerEntries) {
    Load("FrameworkTest");
    Ref<Object> floor = Object::Create("Floor");
    floor->transform().SetPosition({50, 0, 0});
    floor->transform().SetLocalScale({10, 1, 10});
    floor->AddComponent<BoxCollider3D>();
    Ref<Object> gate = Object::Create("Gate");
    gate->transform().SetPosition({50, 3, 0});
    // As a trigger the gate reports the ball without stopping it. The ball falls from height 5
    // through the gate at 3 and comes to rest on the floor at 0.
    gate->AddComponent<BoxCollider3D>()->SetTrigger(true);

    Ref<Object> ball = Object::Create("Ball");
    ball->transform().SetPosition({50, 5, 0});
    ball->AddComponent<SphereCollider3D>();
    ball->AddComponent<Body3D>();
    int contacts = 0, exits = 0;
    std::vector<std::string> triggers;
    auto detector = ball->AddComponent<framework::CollisionDetector>();
    // SetListeners returns the detector itself, so calls can be chained.
    EXPECT_EQ(detector->SetListeners([&](const Collision3D&) { ++contacts; }, [&] { ++exits; }), detector);
    detector->SetTriggerListeners([&](Ref<Collider3D> other) { triggers.push_back(other->object().Name()); });
    RunSeconds(1.5);
    EXPECT_EQ(triggers, (std::vector<std::string>{"Gate"}));  // entering only, once
    EXPECT_GT(contacts, 10);                                     // begin and every step after
    EXPECT_EQ(exits, 0);
    // Moving the ball away breaks the contact and gives the single exit. In 0.1 s it cannot fall
    // back from height 20 to the floor.
    ball->transform().SetPosition({50, 20, 0});
    RunSeconds(0.1);
    EXPECT_EQ(exits, 1);

    // Empty callables do nothing.
    detector->SetListeners({}, {});
    detector->SetTriggerListeners({});
    // The ball drops through the gate and onto the floor once more, now with empty callables in
    // place. The pass must not fail on them, and the old exit listener is no longer called.
    ball->transform().SetPosition({50, 5, 0});
    RunSeconds(1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace frameworktest
