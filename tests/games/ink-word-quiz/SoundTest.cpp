// The quiz's sound: effects follow the hub's sound switch, the toggles write the hub's
// switches (and, for music, the game's own key), the button sprites follow, and the music
// at the scene's start follows the hub's music switch whatever the game's own key says.
#include "engine/core/Events.h"
#include "tests/games/ink-word-quiz/InkWordQuizFixture.h"

namespace inkwordquiztest {
namespace {

// The helpers are static and look their objects up on every call, so they stay valid when a test
// loads the scene again.
class Sound : public InkWordQuizTest {
protected:
    static std::string Icon(const char* button) {
        return FindObjectByPath(std::string(kMain) + "/Bar/" + button + "/Icon")->GetComponent<UiImage>()->SpriteName();
    }
    static bool MusicPlaying() { return FindObjectByPath("BackgroundMusic")->GetComponent<AudioSource>()->IsPlaying(); }
    // Adds up the three recorded effects and leaves the music out, so a single zero proves that
    // all of them were silent.
    static int Effects() { return Sounds("Click") + Sounds("Answer") + Sounds("GameOver"); }
};

TEST_F(Sound, EffectsPlayOnlyWhileTheHubsSoundSwitchIsOn) {
    // The hub's flag is inverted: 0 means the sound is on, 1 means it is off.
    for (int gameAudio : {0, 1}) {
        SCOPED_TRACE(gameAudio);
        // The counts add up over a whole test; without this the muted pass would still see the 3 +
        // 2 + 1 = 6 effects of the first one.
        ClearRecordedEvents();
        Prefs::SetInt("GameAudio", gameAudio);
        StartMode(GameMode::Classic);
        Answer(true);
        Answer(false);
        Settle();
        Click(std::string(kGameOver) + "/Card/Row/Home");
        if (gameAudio) {
            EXPECT_EQ(Effects(), 0);
            EXPECT_NE(Icon("Sound").find("sound-off"), std::string::npos);
        } else {
            EXPECT_EQ(Sounds("Click"), 3);  // play, the mode, home
            EXPECT_EQ(Sounds("Answer"), 2);
            EXPECT_EQ(Sounds("GameOver"), 1);
            EXPECT_NE(Icon("Sound").find("sound-on"), std::string::npos);
        }
        Settle();
    }
}

TEST_F(Sound, TheSoundToggleClicksOnlyOnItsWayOffAndIgnoresAQuickSecondPress) {
    Load();
    Click(std::string(kMain) + "/Bar/Sound");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(Sounds("Click"), 1);
    EXPECT_NE(Icon("Sound").find("sound-off"), std::string::npos);
    Click(std::string(kMain) + "/Bar/Sound");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1) << "within 0.5 s: ignored";
    // Lets the 0.5 s lock of the first press run out, so that the next press counts.
    Settle();
    Click(std::string(kMain) + "/Bar/Sound");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    // The one click comes from the press that switched the sound off; neither the ignored press
    // nor this one added another.
    EXPECT_EQ(Sounds("Click"), 1) << "no click on the way on";
    EXPECT_NE(Icon("Sound").find("sound-on"), std::string::npos);
}

TEST_F(Sound, TheMusicToggleWritesBothKeysAndStopsOrStartsTheMusicAtOnce) {
    Load();
    ASSERT_TRUE(MusicPlaying());
    Click(std::string(kMain) + "/Bar/Music");
    EXPECT_EQ(Prefs::GetInt("GameMusic"), 1);
    // The default of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(Prefs::GetInt("isMusicEnabled", -1), 1);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_NE(Icon("Music").find("music-off"), std::string::npos);
    Settle();
    Click(std::string(kMain) + "/Bar/Music");
    EXPECT_EQ(Prefs::GetInt("GameMusic", -1), 0);
    EXPECT_EQ(Prefs::GetInt("isMusicEnabled", -1), 0);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_NE(Icon("Music").find("music-on"), std::string::npos);
    // Unlike the sound toggle, the music toggle clicks both ways.
    EXPECT_EQ(Sounds("Click"), 2);
}

// The hub's music switch changes only "GameMusic"; the game's own key may say otherwise.
TEST_F(Sound, TheMusicAtTheStartFollowsTheHubsSwitch) {
    // Of the four pairs, (0, 1) and (1, 0) make the two keys disagree; the expectations below use
    // the hub's value alone.
    for (int gameMusic : {0, 1})
        for (int own : {0, 1}) {
            SCOPED_TRACE("GameMusic " + std::to_string(gameMusic) + ", isMusicEnabled " + std::to_string(own));
            Prefs::SetInt("GameMusic", gameMusic);
            Prefs::SetInt("isMusicEnabled", own);
            Load();
            Frames(2);
            EXPECT_EQ(MusicPlaying(), gameMusic == 0);
            EXPECT_NE(Icon("Music").find(gameMusic == 0 ? "music-on" : "music-off"), std::string::npos);
            // The manager's field is true while the music plays, but the stored key of the same
            // name holds 1 for off, as the toggle test shows. Take care not to copy one into the
            // other without inverting it.
            EXPECT_EQ(AudioManager::instance()->isMusicEnabled, gameMusic == 0);
        }
}

}  // namespace
}  // namespace inkwordquiztest
