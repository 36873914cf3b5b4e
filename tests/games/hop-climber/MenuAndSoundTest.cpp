// The menu scene's buttons, the sound flags and their icons, and the temporary sound
// objects of the game.
#include "engine/ui/UiImage.h"
#include "tests/games/hop-climber/HopClimberFixture.h"

namespace hopclimbertest {
namespace {

// Works on the menu scene instead of the game scene, so the fixture's brick, body and controllers
// stay unset in tests that call just LoadMenu().
class MenuTest : public HopClimberTest {
protected:
    // Call it again after every scene change: `sound` refers to the manager of the scene loaded
    // here, and a reload brings a new one.
    void LoadMenu() {
        LoadScene("MenuFawnridge");
        auto managers = FindObjectsOfType<SoundManager>();
        ASSERT_EQ(managers.size(), 1u);
        sound = managers[0];
    }
    // A missing image gives a readable placeholder, so the comparison fails with a message instead
    // of a crash.
    static std::string Icon(const std::string& button) {
        auto image = Find(button + "/Icon")->GetComponent<UiImage>();
        return image ? image->SpriteName() : std::string("<none>");
    }
    Ref<SoundManager> sound;
};

TEST_F(MenuTest, PlayLoadsTheGameAndTheExitReturnsToTheHub) {
    LoadMenu();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(TextOf("Canvas/Card/Title"), "Brick Hop");
    EXPECT_TRUE(sound->musicSource->IsPlaying());
    Click(kPlay);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "GameFawnridge");
    EXPECT_EQ(Sounds("Click"), 1);

    LoadMenu();
    // Called directly instead of by a click, so the mute can be read before the frame that changes
    // the scene.
    Find("Canvas")->GetComponent<StartMenu_ButtonFunctions>()->ExitScene();
    EXPECT_TRUE(sound->musicSource->mute) << "the music stops as the menu leaves";
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    LoadMenu();
    Click(kExit);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MenuTest, RateOpensTheStorePageAndOtherNamesDoNothing) {
    LoadMenu();
    Click(kRate);
    EXPECT_EQ(Events("url"), 1);
    auto buttons = Find("Canvas")->GetComponent<StartMenu_ButtonFunctions>();
    // None of these names may load a scene, open a second page or touch a flag. The exit is among
    // them because it goes through ExitScene() and not through OnClick().
    for (const char* name : {"", "play", "Exit", "Restart"}) buttons->OnClick(name);
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MenuFawnridge");
    EXPECT_EQ(Events("url"), 1);
    EXPECT_EQ(Prefs::GetInt("GameMusic"), 0);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
}

// A flag of 1 means muted, and 0 or a missing key means on. A click writes the flag and swaps the
// icon, but the audio source reads the flag when the scene loads.
TEST_F(MenuTest, TogglesChangeTheIconsAtOnceAndTheSourcesAtTheNextLoad) {
    struct Case {
        const char* button;
        const char* key;
        const char* on;
        const char* off;
        bool music;
    } cases[] = {{kMuteMusic, "GameMusic", "music", "music-off", true},
                 {kMuteSound, "GameAudio", "volume-up", "volume-off", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Clears what the previous round stored, so each button starts from a missing key.
        Prefs::DeleteAll();
        LoadMenu();
        // Looks the source up at each use, because every LoadMenu() below replaces the manager it
        // belongs to.
        auto source = [&] { return c.music ? sound->musicSource : sound->efxSource; };
        EXPECT_EQ(Icon(c.button), c.on);
        Click(c.button);
        EXPECT_EQ(Prefs::GetInt(c.key), 1);
        EXPECT_EQ(Icon(c.button), c.off);
        EXPECT_FALSE(source()->mute) << "the source waits for the next load";
        LoadMenu();
        EXPECT_TRUE(source()->mute);
        EXPECT_EQ(Icon(c.button), c.off);
        Click(c.button);
        EXPECT_EQ(Prefs::GetInt(c.key), 0);
        EXPECT_EQ(Icon(c.button), c.on);

        // A stored value other than 0 and 1: the scene's own setting, the "on" icon, and
        // the toggle makes it 1.
        Prefs::SetInt(c.key, 7);
        LoadMenu();
        EXPECT_FALSE(source()->mute);
        EXPECT_EQ(Icon(c.button), c.on);
        Click(c.button);
        EXPECT_EQ(Prefs::GetInt(c.key), 1);
    }
}

// The two flags differ, so a source that followed the wrong one would be noticed.
TEST_F(HopClimberTest, TheGamesSourcesFollowTheFlags) {
    Prefs::SetInt("GameMusic", 1);
    Prefs::SetInt("GameAudio", 0);
    LoadGame();
    auto sound = FindObjectsOfType<SoundManager>()[0];
    EXPECT_TRUE(sound->musicSource->mute);
    EXPECT_FALSE(sound->efxSource->mute);
}

TEST_F(HopClimberTest, TemporarySoundObjectsOnlyWithEffectsOnAndOnlyForTheirClip) {
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        Prefs::SetInt("GameAudio", flag);
        StartRun();
        // Recorded sounds add up over the rounds, so each round compares with its own starting
        // count.
        const int before = Sounds("Dead");
        brick->Dead();
        EXPECT_EQ(TempAudios(), flag == 0 ? 1 : 0);
        if (flag == 0) {
            EXPECT_EQ(Sounds("Dead"), before + 1);
            // The 0.1 second is a margin past the clip's end, when the object is due to be
            // removed.
            Seconds(brick->deadSound->Length() + 0.1);
            EXPECT_EQ(TempAudios(), 0) << "gone after the clip's length";
        } else {
            EXPECT_EQ(Sounds("Dead"), before);
        }
    }
}

TEST_F(HopClimberTest, EnteringFromAnotherGameRestoresTheDefaultGravity) {
    LoadScene("MainMenu");
    // Plays the part of another game that left its own gravity behind. The switch must bring back
    // -9.81, or the brick would fall at a different rate.
    Settings().gravity2d = {0, -20};
    SwitchTo("MenuFawnridge");
    EXPECT_EQ(Settings().gravity2d, Vec2(0, -9.81f));
}

}  // namespace
}  // namespace hopclimbertest
