// The start screen on the real scene: the switch icons, the screen kept awake, the
// readiness check of the video offer and the paid video.
#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/services/Ads.h"
#include "hub/StartSceneControl.h"
#include "tests/hub/HubTestSupport.h"

namespace {

using namespace engine;
using hub::StartSceneControl;

class StartScreen : public hubtest::HubTest {
protected:
    void Open() {
        UseData(APP_DATA_DIR);
        StartScene("StartScene");
    }
    Ref<StartSceneControl> Screen() { return FindObjectOfType<StartSceneControl>(); }
};

TEST_F(StartScreen, ShowsTheStoredSwitchesColoursTheBackgroundAndKeepsTheScreenAwake) {
    Prefs::SetInt("GameAudio", 1);
    Open();
    auto s = Screen();
    ASSERT_EQ(s->Sound.size(), 2u);
    ASSERT_EQ(s->Music.size(), 2u);
    EXPECT_EQ(s->SoundImage->GetSprite(), s->Sound[1]);
    EXPECT_EQ(s->MusicImage->GetSprite(), s->Music[0]);
    EXPECT_TRUE(ScreenSettings::SleepTimeoutNever());
    const auto& colours = s->BackGroundColors;
    EXPECT_NE(std::find(colours.begin(), colours.end(), s->BackGround->color), colours.end());

    s->SetGameSound();  // off -> on: icon and click
    EXPECT_EQ(s->SoundImage->GetSprite(), s->Sound[0]);
    EXPECT_EQ(CountEvents("sound", "clip", "Click"), 1u);
    s->SetGameSound();  // on -> off: silent
    EXPECT_EQ(CountEvents("sound", "clip", "Click"), 1u);
    s->SetGameMusic();  // music changes click only while sound is on
    EXPECT_EQ(s->MusicImage->GetSprite(), s->Music[1]);
    EXPECT_EQ(CountEvents("sound", "clip", "Click"), 1u);
}

TEST_F(StartScreen, TheVideoButtonAppearsAtTheFirstCheckAfterAVideoIsReady) {
    Open();
    auto s = Screen();
    auto button = FindObjectByPath("Canvas/VideoButton");
    // Checks at the start and every 0.5 s after; the video becomes ready between two.
    while (App::Get().Now() < 2.1) Frames(1);
    EXPECT_FALSE(button->ActiveSelf());
    Ads::StandIn::SetReady("rewardedVideo", true);
    while (App::Get().Now() < 2.45) Frames(1);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(IsInvoking(s.Get(), "ShowVideoButton"));
    while (App::Get().Now() < 2.55) Frames(1);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FALSE(IsInvoking(s.Get(), "ShowVideoButton"));
    // It stays when the video goes away.
    Ads::StandIn::SetReady("rewardedVideo", false);
    Frames(60);
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(StartScreen, AFinishedVideoPaysOnceAndOnlyWhenThisScreenAskedForIt) {
    Prefs::SetInt("GamePoint", 5);
    Open();
    auto s = Screen();
    Ads::StandIn::SetReady("rewardedVideo", true);
    Ads::StandIn::SetDelay(0.1f);
    Ads::StandIn::Finish("rewardedVideo", AdResult::Finished);  // not asked for
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 5);
    s->ShowAdsPanel();
    s->ShowAds();
    EXPECT_TRUE(s->ShowVideoAds);
    EXPECT_FALSE(s->GetPointsPanel->ActiveSelf());
    Frames(30);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 25);
    EXPECT_TRUE(s->GivePointsPanel->ActiveSelf());
    EXPECT_FALSE(s->ShowVideoAds);
    EXPECT_EQ(Scenes::ActiveName(), "StartScene");  // the manager loads no scene for it
}

}  // namespace
