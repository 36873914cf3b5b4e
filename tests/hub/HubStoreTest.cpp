// The hub store (wallet and switches through the preference store, the single-instance
// lookup) and the small hub scene components.
#include "engine/prefs/Prefs.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "hub/SceneComponents.h"
#include "tests/engine/TestSupport.h"
#include "tests/hub/HubTestSupport.h"

namespace {

using namespace engine;
using hub::GameData;
using hub::Singleton;

// Fixture that starts each test with the hub's types registered and its static lookups empty. The
// tests reach the store through the same singleton lookup as the hub does, then check the result
// in the preference store, so the key names and stored values are part of what is fixed here.
class Hub : public enginetest::EngineTest {
protected:
    void SetUp() override {
        hubtest::RegisterHubOnce();
        EngineTest::SetUp();
        // A lookup whose instance was destroyed stays empty for the rest of the run, so without
        // this reset one test could leave Store() empty for the next.
        Singleton<GameData>::ResetLookupForTests();
        hub::LeaderboardiOSManager::instance.Reset();
    }
    Ref<GameData> Store() { return Singleton<GameData>::Instance(); }
};

TEST_F(Hub, FreshInstallReadsZeroEverywhere) {
    EXPECT_EQ(Store()->GetGamePoint(), 0);
    EXPECT_EQ(Store()->GetGameAudio(), 0);
    EXPECT_EQ(Store()->GetGameMusic(), 0);
    EXPECT_EQ(Prefs::GetInt("Plimsor"), 0);
}

TEST_F(Hub, WalletAddsAndClampsToTheIntRange) {
    struct Case {
        int start;
        bool present;
        int add;
        int expect;
    } cases[] = {
        {30, true, -50, 0},                           // never below 0
        {0, false, 0, 0},                             // absent + 0 writes 0
        {100, true, 20, 120},
        {2147483000, true, 1000, 2147483647},         // no wrap past the top
        {5, true, -2147483647 - 1, 0},
    };
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        if (c.present) Prefs::SetInt("GamePoint", c.start);
        Store()->AddGamePoint(c.add);
        EXPECT_TRUE(Prefs::HasKey("GamePoint"));
        // The default of -1 can't be mistaken for a clamped 0. The top case overshoots: 2147483000
        // + 1000 is 353 past the largest int, so the sum stops at 2147483647.
        EXPECT_EQ(Prefs::GetInt("GamePoint", -1), c.expect) << c.start << " + " << c.add;
    }
}

TEST_F(Hub, SwitchesWriteTheirKeys) {
    Store()->SetGameAudio(1);
    Store()->SetGameMusic(1);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(Store()->GetGameMusic(), 1);
}

TEST_F(Hub, InstanceIsCreatedOnceNamedAfterTheTypeAndSurvivesSceneLoads) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Empty", err)) << err;
    auto a = Store();
    auto b = Singleton<GameData>::instance();
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(a->object().Name(), "(singleton) GameData");
    // The load takes effect in the next frame. Both references were taken before it, so they show
    // whether the object outlived the scene.
    Scenes::Load("Lifecycle");
    Frames(1);
    EXPECT_TRUE(a);
    EXPECT_EQ(Store().Get(), a.Get());
    EXPECT_EQ(FindObjectsOfType<GameData>().size(), 1u);
}

TEST_F(Hub, AnExistingInstanceIsUsedAndAfterDestructionTheLookupEnds) {
    // The instance exists before the first lookup, so Store() has to find this one instead of
    // creating its own.
    auto placed = Object::Create("Placed")->AddComponent<GameData>();
    EXPECT_EQ(Store().Get(), placed.Get());
    EXPECT_FALSE(placed->object().IsSurvivor());  // found, not created: not marked
    DestroyImmediate(Ref<Object>(&placed->object()));
    EXPECT_FALSE(Store());
    EXPECT_FALSE(Store());  // for the rest of the run
    // Confirms that the two failed lookups created no replacement.
    EXPECT_FALSE(FindObjectOfType<GameData>());
}

TEST_F(Hub, SplashLoadsItsSceneAfterItsTimeAndNeverAtTimeScaleZero) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Splash", err)) << err;
    Frames(120);  // 119 frames of 1/60 s after the start pass: not yet 2 s
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    // Two more frames make 121 frames of 1/60 s, about 2.02 s, which passes the 2 s mark.
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");

    ASSERT_TRUE(App::Get().Start("Splash", err)) << err;
    Time::SetTimeScale(0);
    // 300 frames would be 5 s at normal speed, so a wait counted in unscaled time would have
    // switched the scene by now.
    Frames(300);
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
}

TEST_F(Hub, PhoneOnlyObjectsHideAndTheLeaderboardStubKeepsOneInstance) {
    // Set before the scene starts, so that its components see a phone from their first call.
    Platform::SetKind(PlatformKind::Android);
    std::string err;
    ASSERT_TRUE(App::Get().Start("Splash", err)) << err;
    EXPECT_FALSE(FindObjectByPath("Web")->ActiveSelf());
    auto first = hub::LeaderboardiOSManager::instance;
    ASSERT_TRUE(first);
    // Loading the same scene again offers a second manager; the first must stay the instance and
    // be the only one left.
    Scenes::Load("Splash");
    Frames(2);
    EXPECT_EQ(hub::LeaderboardiOSManager::instance.Get(), first.Get());
    EXPECT_EQ(FindObjectsOfType<hub::LeaderboardiOSManager>().size(), 1u);
    Platform::SetKind(PlatformKind::Desktop);
}

TEST_F(Hub, SetScreenTurnsPortraitToLandscapeLeftOnly) {
    Settings().orientation = Orientation::Portrait;
    Object::Create("S")->AddComponent<hub::SetScreen>();
    // No frame has run since AddComponent, so the component must act while it is being added.
    EXPECT_EQ(Settings().orientation, Orientation::LandscapeLeft);
    Settings().orientation = Orientation::LandscapeRight;
    Object::Create("S")->AddComponent<hub::SetScreen>();
    EXPECT_EQ(Settings().orientation, Orientation::LandscapeRight);
    Settings().orientation = Orientation::Portrait;
}

}  // namespace
