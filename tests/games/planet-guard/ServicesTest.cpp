// The sound switch and the listener, the screenshot share on each platform, and the
// leaderboard wrapper signed in and out.
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Events.h"
#include "engine/services/Bridge.h"
#include "engine/services/Social.h"
#include "games/planet-guard/qv_PlayService.h"
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

class Services : public PlanetGuardTest {
protected:
    static constexpr const char* kSound = "Menu/MainPanel/Content/Buttons/Sound";
    static constexpr const char* kShare = "Menu/GameOverPanel/Content/Card/Share";
    std::string IconOf() { return gm->AudioIconImage->SpriteName(); }
    // A run that ends at once with 4 points, the menu back in.
    void EndARun() {
        // The start comes first because it fills the planet, score and craft references used
        // below, and stopping the spawn loop keeps stray enemies from taking the single life
        // early.
        StartQuietRun();
        planet->Lives = 1;
        score->AddScore(2);
        score->AddScore(2);
        // With its controller disabled the craft no longer turns itself, so the half turn parks it
        // on the far side. With the defences off too, nothing stands between the enemy at angle 0
        // and the planet, and its hit takes Lives from 1 to 0.
        craft->SetEnabled(false);
        craft->Player->transform().SetLocalEulerAngles({0, 0, 180});
        for (const auto& d : gm->ExtraDefenses) d->SetActive(false);
        ASSERT_TRUE(UntilGone(Send(0, 0, 3.5f)));
        // Gives the game-over panel time to come in, since the share button clicked next sits on
        // it.
        Seconds(2);
    }
    static std::vector<nlohmann::json> EventsOf(const std::string& kind) {
        std::vector<nlohmann::json> out;
        // An event without a "kind" counts as an empty string instead of throwing. Matches keep
        // the order in which they were recorded.
        for (const auto& e : RecordedEvents())
            if (e.value("kind", std::string()) == kind) out.push_back(e);
        return out;
    }
    // Counts only the .png files directly in the test's data folder; each comparison adds 0 or 1.
    size_t ShotFiles() const {
        size_t n = 0;
        for (const auto& f : std::filesystem::directory_iterator(TestDataFolder()))
            n += f.path().extension() == ".png";
        return n;
    }
};

TEST_F(Services, TheSoundButtonSwitchesTheHubsFlagTheIconAndTheListener) {
    // The stored flag is inverted: 1 means sound off and 0 means sound on. It is written before
    // Load so that the scene starts with it.
    Prefs::SetInt("GameAudio", 1);
    Load();
    Seconds(1.1);
    EXPECT_FALSE(gm->audioOn);
    EXPECT_TRUE(AudioListenerSettings::Paused()) << "paused while the game's sound is off";
    EXPECT_EQ(IconOf(), "volume-off");
    Click(kSound);
    EXPECT_TRUE(gm->audioOn);
    EXPECT_FALSE(AudioListenerSettings::Paused());
    EXPECT_EQ(IconOf(), "volume-up");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    Click(kSound);
    EXPECT_TRUE(AudioListenerSettings::Paused());
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(IconOf(), "volume-off");
}

TEST_F(Services, HitsOfASilentRunSoundNeitherThenNorWhenTheSoundComesBack) {
    Prefs::SetInt("GameAudio", 1);
    StartQuietRun();
    craft->SetEnabled(false);
    for (const auto& d : gm->ExtraDefenses) d->SetActive(false);
    // Angle 0 is straight up, so this enemy meets the craft and earns the 2 points checked below.
    ASSERT_TRUE(UntilGone(Send(0, 0, 5)));  // into the craft, waiting at the top
    // Half a turn takes the craft out of the way, so the second enemy, on the same line, reaches
    // the planet and costs one life without scoring.
    craft->Player->transform().SetLocalEulerAngles({0, 0, 180});
    ASSERT_TRUE(UntilGone(Send(1, 0, 4)));  // into the planet
    EXPECT_EQ(score->m_currentScore, 2);
    EXPECT_EQ(planet->Lives, planet->DefaultLives - 1);
    // Turns the sound on, then waits a second so that any hit sound held back during the silence
    // would show up in the counts.
    gm->SwitchAudio();
    Seconds(1);
    EXPECT_EQ(Sounds("Destroy1") + Sounds("Destroy2") + Sounds("PlanetHit"), 0);
    EXPECT_FALSE(FindObjectByName("One shot audio"));
    // Heard again from now on.
    craft->Player->transform().SetLocalEulerAngles({0, 0, 0});
    ASSERT_TRUE(UntilGone(Send(2, 0, 5)));
    // Either of the two clips may play for a destroyed enemy, so only their sum is fixed.
    EXPECT_EQ(Sounds("Destroy1") + Sounds("Destroy2"), 1);
}

TEST_F(Services, OnTheDesktopTheShareHandsTheScreenshotToTheShareSheetAndOpensNoLink) {
    EndARun();
    Click(kShare);
    Frames(2);
    const std::string path = TestDataFolder() + "/MyRecordImagePennock.png";
    EXPECT_TRUE(std::filesystem::exists(path));
    auto shares = EventsOf("share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["path"], path);
    EXPECT_EQ(shares[0]["text"], "Head Line");
    EXPECT_EQ(shares[0]["subject"], "my Subject");
    EXPECT_EQ(shares[0]["type"], "image/png");
    EXPECT_EQ(Events("url"), 0);
    EXPECT_EQ(Events("bridge"), 0);
    // A second share replaces the file.
    Click(kShare);
    Frames(2);
    EXPECT_EQ(Events("share"), 2);
    // Both shares use the same file name, so two share events still leave one picture.
    EXPECT_EQ(ShotFiles(), 1u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Services, OnAndroidTheShareGoesToThePlugInThroughTheBridgeAndLogsTheFile) {
    // Set before the scene loads, so the whole run and the share see Android.
    Platform::SetKind(PlatformKind::Android);
    EndARun();
    Click(kShare);
    Frames(2);
    const std::string path = TestDataFolder() + "/MyRecordImagePennock.png";
    auto calls = EventsOf("bridge");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["class"], Bridge::SharePluginClass());
    EXPECT_EQ(calls[0]["method"], "ShareImage");
    // Three plain strings in braces make a JSON array, so the order counts too: text, subject,
    // path.
    EXPECT_EQ(calls[0]["args"], nlohmann::json({"Head Line", "my Subject", path}));
    EXPECT_TRUE(Logged("File exits: True --- " + path));
    EXPECT_EQ(Events("share"), 0);
    EXPECT_EQ(Events("url"), 0);
}

TEST_F(Services, TheLeaderboardWrapperShowsAndReportsOnlyWhenSignedIn) {
    Load();
    auto service = FindObjectOfType<planet_guard::qv_PlayService>();
    ASSERT_TRUE(service);
    // Lists the service calls as "call:id", leaving out the sign-in queries, which would otherwise
    // mix with the calls under test. An empty id leaves a bare colon at the end. The record is
    // never cleared here, so later lists still begin with the earlier calls.
    auto calls = [] {
        std::vector<std::string> out;
        for (const auto& e : EventsOf("service"))
            if (e["call"] != "isSignedIn") out.push_back(e["call"].get<std::string>() + ":" + e["id"].get<std::string>());
        return out;
    };
    Social::StandIn::SetSignedIn(false);
    service->ShowLeaderBoard();
    service->UnlockAchievement("achievement_first_guard");
    EXPECT_FALSE(service->SetScoreToLeaderBoard(10));
    service->SignOut();
    EXPECT_TRUE(calls().empty());
    // Showing achievements is the exception: the call goes out even while signed out.
    service->ShowAchievement();
    EXPECT_EQ(calls(), (std::vector<std::string>{"showAchievements:"}));

    Social::StandIn::SetSignedIn(true);
    EXPECT_TRUE(service->isAuthenticated());
    service->ShowLeaderBoard();
    service->UnlockAchievement("achievement_first_guard");
    // The result is false when signed in as well, and the list below holds no score call.
    EXPECT_FALSE(service->SetScoreToLeaderBoard(10)) << "reports nothing";
    EXPECT_EQ(calls(), (std::vector<std::string>{"showAchievements:", "showLeaderboard:",
                                                 "reportProgress:achievement_first_guard"}));
    // Looks at the last service event with the sign-in queries included; it carries the
    // achievement's progress of 100.
    EXPECT_EQ(EventsOf("service").back()["value"], 100);

    // The menu's buttons stay unusable unless something calls the login.
    Seconds(1.1);
    const auto& button = gm->PlayServiceButtons[0];
    EXPECT_FALSE(button->IsInteractable());
    // Being signed in was not enough to enable the button above; this call makes it usable at once
    // and gives its icon the normal colour, without waiting for a frame.
    gm->PlayServiceLogin();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(button->object().Find("Icon")->GetComponent<UiImage>()->color, button->normalColor);
    Click("Menu/MainPanel/Content/Buttons/Leaderboard");
    EXPECT_EQ(calls().back(), "showLeaderboard:");
}

}  // namespace
}  // namespace planetguardtest
