// The tunnel's menu and hints, and the sound: the sound button and its icon, the music and
// the point sound following the hub's sound flag, the rate and exit buttons.
#include "hub/CommonData.h"
#include "tests/games/tunnel-turn/TunnelTurnFixture.h"

namespace tunnelturntest {
namespace {

TEST_F(TunnelTurnTest, TheSoundButtonSwitchesTheFlagAndItsIcon) {
    Load();
    // The flag is inverted: GameAudio 0 means sound on and 1 means sound off. The test stores
    // nothing beforehand, and the menu comes up with the on icon.
    EXPECT_TRUE(Active("Canvas/Menu/ButtonSound/SoundOn"));
    EXPECT_FALSE(Active("Canvas/Menu/ButtonSound/SoundOff"));
    Click("Canvas/Menu/ButtonSound");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_FALSE(Prefs::Dirty()) << "the switch is written at once";
    EXPECT_FALSE(Active("Canvas/Menu/ButtonSound/SoundOn"));
    EXPECT_TRUE(Active("Canvas/Menu/ButtonSound/SoundOff"));
    Click("Canvas/Menu/ButtonSound");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_TRUE(Active("Canvas/Menu/ButtonSound/SoundOn"));
    EXPECT_FALSE(Active("Canvas/Menu/ButtonSound/SoundOff"));
}

TEST_F(TunnelTurnTest, TheIconShowsTheStoredFlagAtStart) {
    Prefs::SetInt("GameAudio", 1);
    Load();
    EXPECT_FALSE(Active("Canvas/Menu/ButtonSound/SoundOn"));
    EXPECT_TRUE(Active("Canvas/Menu/ButtonSound/SoundOff"));
}

TEST_F(TunnelTurnTest, MusicAndPointSoundPlayOnlyWithTheSoundOn) {
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        Prefs::DeleteAll();
        Prefs::SetInt("GameAudio", flag);
        // GameMusic gets the opposite value, so code that followed it instead of GameAudio would
        // fail in both rounds.
        Prefs::SetInt("GameMusic", 1 - flag);  // not read: the music follows the sound flag
        Load();
        // Plays are compared with the counts from before the run, so sounds from the load or the
        // earlier round don't matter.
        const int musicBefore = Musics(), pointsBefore = Sounds("Point");
        StartRun();
        EXPECT_EQ(Musics() - musicBefore, flag == 0 ? 1 : 0);
        EXPECT_EQ(gm()->audioSource->IsPlaying(), flag == 0);
        if (flag == 0) {
            EXPECT_TRUE(gm()->audioSource->loop);
        }
        // The dodging player scores one point in the silent round too, so a missing point sound
        // there can't be a missing point.
        ASSERT_TRUE(PlayUntil([&] { return gm()->point() == 1; }, true, 20));
        EXPECT_EQ(Sounds("Point") - pointsBefore, flag == 0 ? 1 : 0);
    }
}

TEST_F(TunnelTurnTest, NoMusicIsOneLogLineAndTheRunGoesOn) {
    Load();
    // Emptied between the load and the run, since starting a run is what plays the music.
    gm()->musics.clear();
    StartRun();
    EXPECT_FALSE(gm()->audioSource->IsPlaying());
    EXPECT_TRUE(Logged("no music to play"));
    gm()->GameOver();
    ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 3));
    StartRun();
    // Counts over the whole captured log: two runs were started without music, yet the message may
    // appear only once.
    int lines = 0;
    for (const auto& l : Log::Captured()) lines += l.message.find("no music to play") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Errors(), 0);
    EXPECT_FALSE(gm()->isGameOver);
}

TEST_F(TunnelTurnTest, TheHintOfThePlatformFadesInAndOut) {
    for (PlatformKind kind : {PlatformKind::Desktop, PlatformKind::Android}) {
        const bool phone = kind != PlatformKind::Desktop;
        SCOPED_TRACE(phone);
        Platform::SetKind(kind);
        Load();
        StartRun();
        const std::string shown = phone ? "Canvas/TextTutoMobile" : "Canvas/TextTutoDesktop";
        const std::string hidden = phone ? "Canvas/TextTutoDesktop" : "Canvas/TextTutoMobile";
        Ref<Text> text = FindObjectByPath(shown)->GetComponent<Text>();
        const Color own = text->color;
        // The waits add up from the start of the run: nothing at 0.9 s, part way through the fade
        // at 1.5 s, opaque at 2.5 s and transparent again by 6.5 s.
        Seconds(0.9);
        EXPECT_FALSE(Active(shown));
        Seconds(0.6);
        EXPECT_TRUE(Active(shown));
        EXPECT_FALSE(Active(hidden));
        EXPECT_GT(text->color.a, 0.2f);
        EXPECT_LT(text->color.a, 0.8f);
        Seconds(1);
        EXPECT_EQ(text->color.a, 1.0f);
        Seconds(4);
        EXPECT_EQ(text->color.a, 0.0f);
        // Putting the first alpha back leaves only red, green and blue to compare, so this fails
        // if the fade touches anything but alpha.
        EXPECT_EQ(text->color.WithAlpha(own.a), own) << "the text keeps its own colour";
        if (phone) {
            EXPECT_EQ(TextOf(shown), "Hold the left or right side\nof the screen to turn");
        } else {
            EXPECT_EQ(TextOf(shown), "Hold left or right,\nor use the arrow keys");
        }
    }
}

TEST_F(TunnelTurnTest, TheMenuTakesTouchesOnlyWhileFullyShown) {
    Load();
    StartRun();
    Frames(1);
    EXPECT_LT(MenuAlpha(), 1.0f);
    EXPECT_FALSE(canvas()->menu->interactable);
    EXPECT_FALSE(canvas()->menu->blocksRaycasts);
    EXPECT_TRUE(Active("Canvas/Score"));
    // A tap where the exit button was does nothing while the menu fades out.
    Click("Canvas/Menu/ButtonExit");
    // Exit changes the scene within one frame when the menu is live, so two frames are enough to
    // see that it didn't.
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Grindlow");
    gm()->GameOver();
    ASSERT_TRUE(Until([&] { return MenuAlpha() > 0.5f; }, 3));
    EXPECT_FALSE(canvas()->menu->interactable);
    ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 2));
    // The switch to interactable may come a frame after alpha reaches 1; StartRun() waits the same
    // extra frame before it clicks.
    Frames(1);
    EXPECT_TRUE(canvas()->menu->interactable);
    EXPECT_FALSE(Active("Canvas/Score"));
}

TEST_F(TunnelTurnTest, RateOpensTheStorePageAndExitGoesToTheHub) {
    Load();
    Click("Canvas/Menu/ButtonRate");
    bool found = false;
    // value() falls back to an empty string, so events without a kind or url are passed over
    // instead of failing the lookup.
    for (const auto& e : RecordedEvents())
        found |= e.value("kind", std::string()) == "url" && e.value("url", std::string()) == hub::CommonData::RateUrl;
    EXPECT_TRUE(found);
    EXPECT_EQ(Scenes::ActiveName(), "Grindlow");
    Click("Canvas/Menu/ButtonExit");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace tunnelturntest
