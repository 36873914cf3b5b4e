// The rewarded-video advert manager: the blackout window, the single surviving instance,
// scene videos and the failure warning.
#include "engine/services/Ads.h"
#include "hub/HubTypes.h"
#include "hub/MobileAdsManager.h"
#include "tests/engine/TestSupport.h"
#include "tests/hub/HubTestSupport.h"

namespace {

using namespace engine;
using hub::MobileAdsManager;

class AdsManager : public enginetest::EngineTest {
protected:
    void SetUp() override {
        hubtest::RegisterHubOnce();
        EngineTest::SetUp();
        MobileAdsManager::Instance.Reset();
        Ads::StandIn::Reset();
    }
    void TearDown() override {
        Clock::SetDateOverride(std::nullopt);
        EngineTest::TearDown();
    }
    // The date is set before the app starts because the manager looks at it while being created. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void StartOn(const char* date) {
        Clock::SetDateOverride(Clock::ParseDate(date));
        std::string err;
        ASSERT_TRUE(App::Get().Start("Ads", err)) << err;
    }
    static size_t Warnings() {
        size_t n = 0;
        for (auto& e : Log::Captured()) n += e.message == "The ad did not finish due to an error.";
        return n;
    }
};

// The window runs from 19 to 25 August 2019, both days included, and the year counts: 19 August
// 2020 is ready. The date is read at each call, so one manager, created outside the window, serves
// all the cases.
TEST_F(AdsManager, RewardedVideoReadinessFollowsTheServiceOutsideTheBlackoutWindow) {
    StartOn("2020-01-01");
    Ads::StandIn::SetReady("rewardedVideo", true);
    struct Case {
        const char* date;
        bool ready;
    } cases[] = {{"2019-08-18", true}, {"2019-08-19", false}, {"2019-08-25", false},
                 {"2019-08-26", true}, {"2020-08-19", true}};
    for (const auto& c : cases) {
        Clock::SetDateOverride(Clock::ParseDate(c.date));
        EXPECT_EQ(MobileAdsManager::Instance->IsRewardedVideoReady(), c.ready) << c.date;
    }
}

// With no listener registered no finish could ever arrive, so the scene change must not wait for
// one.
TEST_F(AdsManager, AManagerCreatedInsideTheWindowNeitherRegistersNorInitialises) {
    StartOn("2019-08-20");
    EXPECT_TRUE(MobileAdsManager::Instance);
    EXPECT_FALSE(Ads::IsInitialized());
    EXPECT_EQ(Ads::StandIn::ListenerCount(), 0u);
    // Its scene video goes straight on to the next scene.
    MobileAdsManager::Instance->ShowSpecialVideo("Empty");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

TEST_F(AdsManager, LoadingTheSceneAgainLeavesTheFirstManager) {
    StartOn("2020-01-01");
    // Kept to compare with after the reload: the first manager outlives its scene, and the copy
    // that the second load brings is gone two frames later.
    auto first = MobileAdsManager::Instance;
    Scenes::Load("Ads");
    Frames(2);
    EXPECT_EQ(MobileAdsManager::Instance.Get(), first.Get());
    EXPECT_EQ(FindObjectsOfType<MobileAdsManager>().size(), 1u);
    EXPECT_TRUE(Ads::IsInitialized());
}

TEST_F(AdsManager, SceneVideosLoadTheirSceneAfterTheFinishWhateverTheResult) {
    StartOn("2020-01-01");
    auto m = MobileAdsManager::Instance;
    m->ShowSpecialVideo("");  // no name, no video: nothing
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Ads");
    Ads::StandIn::SetReady("video", true);
    Ads::StandIn::SetResult(AdResult::Skipped);
    // Half a second is 30 frames at 60 a second: after 20 frames the video still runs and the
    // scene stays, after 50 it has finished and the next scene is loaded.
    Ads::StandIn::SetDelay(0.5f);
    m->ShowSpecialVideo("Empty");
    EXPECT_TRUE(m->SceneVideo);
    Frames(20);
    EXPECT_EQ(Scenes::ActiveName(), "Ads");
    Frames(30);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    EXPECT_FALSE(m->SceneVideo);
}

TEST_F(AdsManager, AFailedFinishLogsTheWarningAndLoadsNothingWithoutASceneVideo) {
    StartOn("2020-01-01");
    Frames(1);
    // Finishes a video that ShowSpecialVideo did not begin, so no scene name is waiting and the
    // failure only logs.
    Ads::StandIn::Finish("rewardedVideo", AdResult::Failed);
    Frames(2);
    EXPECT_EQ(Warnings(), 1u);
    EXPECT_EQ(Scenes::ActiveName(), "Ads");
}

}  // namespace
