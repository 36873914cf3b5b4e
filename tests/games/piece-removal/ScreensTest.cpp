// The game's screens: the endless interface, the menu, the sound switch, the level
// select and the skin shop, driven by clicks and keys.
#include "engine/audio/Audio.h"
#include "engine/services/Social.h"
#include "engine/render/SpriteRenderer.h"
#include "games/piece-removal/CreateScrollList.h"
#include "games/piece-removal/InGameGUI.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/SampleButton.h"
#include "games/piece-removal/SampleOndrelButton.h"
#include "tests/games/piece-removal/PieceRemovalFixture.h"

namespace pieceremovaltest {
namespace {

using namespace Kestrune;

// Plays through the screens as a player would and checks what each action changes: visible panels,
// time scale, sounds, preferences, points and the active scene. Clicks go by object path or by
// screen point, and a few tests call a button's method directly to get past the disabled state.
// Scene switches take effect on a later frame, so frames are run before the active scene is
// checked. Each scene has its own manager and widgets, so references are fetched again after a
// switch, and state carries over only through the save record and the preferences.
class Screens : public PieceRemovalTest {
protected:
    // The path must name an existing object. An object without an image, or an image without a
    // sprite, gives an empty string.
    static std::string IconOf(const std::string& path) {
        auto img = FindObjectByPath(path)->GetComponent<UiImage>();
        return img && img->sprite ? img->sprite->path : "";
    }
    static Ref<Button> ButtonAt(const std::string& path) { return FindObjectByPath(path)->GetComponent<Button>(); }
    // The shop's buttons, in skin order.
    static std::vector<Ref<SampleOndrelButton>> SkinButtons() {
        std::vector<Ref<SampleOndrelButton>> out;
        // The position among the grid's children serves as the skin number, so skins[3] is skin 3.
        // A child without the component would still add an empty reference and keep the later
        // numbers right.
        for (Object* o : FindObjectByPath("Canvas/Shop/Card/Grid")->Children())
            out.push_back(o->GetComponent<SampleOndrelButton>());
        return out;
    }
    // Entry i stands for level i + 1, as the labels checked further down show.
    static std::vector<Ref<SampleButton>> LevelButtons() {
        std::vector<Ref<SampleButton>> out;
        for (Object* o : FindObjectByPath("Canvas/Grid")->Children()) out.push_back(o->GetComponent<SampleButton>());
        return out;
    }
};

TEST_F(Screens, ThePauseButtonFreezesTimeAndTheBackKeyOnlyRaisesThePanel) {
    StartScene("GameOndrel");
    auto gui = InGameGUI::instance;
    Click("Canvas/Top/PauseButton");
    EXPECT_TRUE(Active("Canvas/Pause"));
    EXPECT_TRUE(gui->gamePause);
    EXPECT_EQ(Time::TimeScale(), 0);
    Click("Canvas/Pause/Card/Resume");
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_EQ(Time::TimeScale(), 1);
    // One click for pausing and one for resuming.
    EXPECT_EQ(Sounds("Click"), 2);
    Key(Key::Escape);
    EXPECT_TRUE(Active("Canvas/Pause"));
    EXPECT_TRUE(gui->gamePause);
    // This is the difference between the two ways in: the button stops time, the back key shows
    // the same panel and sets gamePause but leaves the time scale alone. Code that needs to know
    // whether the world stands still cannot rely on gamePause.
    EXPECT_EQ(Time::TimeScale(), 1) << "the world keeps moving";
    Key(Key::Escape);
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_FALSE(gui->gamePause);
    // Lowering with the back key a panel that the button raised lets time run again.
    Click("Canvas/Top/PauseButton");
    Key(Key::Escape);
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Screens, RetryAndHomeLeaveWithTimeRunning) {
    StartScene("GameOndrel");
    // Pausing first sets the time scale to 0. The scale outlives a scene, so leaving without
    // restoring it would start the next scene frozen.
    InGameGUI::instance->PauseBtn();
    InGameGUI::instance->RetryBtn();
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "GameOndrel");
    EXPECT_EQ(Time::TimeScale(), 1);
    // The instance is read again because the reload replaced the interface; the new one starts
    // unpaused and the new manager with a score of 0.
    EXPECT_FALSE(InGameGUI::instance->gamePause);
    EXPECT_EQ(Manager()->currentScore, 0);
    InGameGUI::instance->PauseBtn();
    Click("Canvas/Pause/Card/Home");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MenuOndrel");
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Screens, TheSoundSwitchChangesTheWholeCollection) {
    StartScene("MenuOndrel");
    EXPECT_EQ(IconOf("Canvas/Buttons/Sound/Icon"), "UI/Icons/volume-up");
    Click("Canvas/Buttons/Sound");
    // The stored value is inverted: 1 is off and 0 is on. One press has to change four things
    // together, namely this preference, the listener volume, the manager's switch and the icon.
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(Settings().listenerVolume, 0);
    EXPECT_FALSE(Manager()->isMusicOn);
    EXPECT_EQ(IconOf("Canvas/Buttons/Sound/Icon"), "UI/Icons/volume-off");
    SwitchTo("LevelOndrel1");
    EXPECT_FALSE(Manager()->isMusicOn) << "the record says off too";
    EXPECT_EQ(Settings().listenerVolume, 0);
    EXPECT_EQ(IconOf("Canvas/Pause/Card/Sound/Icon"), "UI/Icons/volume-off");
    // Another game switches the hub's sound back on; the record still says off.
    Prefs::SetInt("GameAudio", 0);
    SwitchTo("LevelOndrel1");
    // Where the record and the preference disagree, the preference wins when the scene starts.
    EXPECT_TRUE(Manager()->isMusicOn);
    EXPECT_EQ(Settings().listenerVolume, 1);
    // So the first press turns it off rather than doing nothing.
    LevelGuiManager::instance->SoundBtn();
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(Settings().listenerVolume, 0);
    SwitchTo("GameOndrel");
    EXPECT_EQ(Settings().listenerVolume, 0);
    InGameGUI::instance->SoundBtn();
    // The third screen with a switch continues from the state the level screen left: off there, so
    // this press turns the sound on.
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(Settings().listenerVolume, 1);
    EXPECT_TRUE(Manager()->isMusicOn);
}

TEST_F(Screens, TheMenuButtonsGoWhereTheySay) {
    struct Case {
        const char* button;
        const char* scene;
    } cases[] = {{"Canvas/Buttons/Play", "GameOndrel"}, {"Canvas/Buttons/Levels", "LevelsOndrel"}};
    for (const auto& c : cases) {
        StartScene("MenuOndrel");
        // Drops earlier events, so the single click counted below belongs to this button.
        ClearRecordedEvents();
        Click(c.button);
        Frames(1);
        EXPECT_EQ(Scenes::ActiveName(), c.scene);
        EXPECT_EQ(Sounds("Click"), 1);
    }
    SwitchTo("MenuOndrel");
    Click("Canvas/Buttons/Shop");
    EXPECT_TRUE(Active("Canvas/Shop"));
    Click("Canvas/Shop/Card/Close");
    EXPECT_FALSE(Active("Canvas/Shop"));
    // The leaderboard does nothing; the achievements view needs a signed-in player.
    ClearRecordedEvents();
    Click("Canvas/Buttons/Leaderboard");
    Click("Canvas/Buttons/Achievements");
    EXPECT_FALSE(HasRecordedEvent("service", "show"));
    // The same button was pressed just before while signed out and showed nothing, so signing in
    // is the only thing that changes between the two presses.
    Social::StandIn::SetSignedIn(true);
    Click("Canvas/Buttons/Achievements");
    EXPECT_TRUE(HasRecordedEvent("service", "showAchievements"));
    // Exit goes back to the hub without a click.
    ClearRecordedEvents();
    Click("Canvas/Top/Exit");
    EXPECT_EQ(Sounds("Click"), 0);
    // The hub's scene need not be registered in this build. If it is, it must be active now; if
    // not, the attempted switch can be seen only in the log.
    EXPECT_TRUE(Scenes::IndexOf("MainMenu") >= 0 ? Scenes::ActiveName() == "MainMenu"
                                                  : Logged("scene switch to \"MainMenu\""));
}

TEST_F(Screens, TheBackKeyClosesTheShopOrElseQuits) {
    StartScene("MenuOndrel");
    Click("Canvas/Buttons/Shop");
    ASSERT_TRUE(Active("Canvas/Shop"));
    Key(Key::Escape);
    EXPECT_FALSE(Active("Canvas/Shop"));
    // The first press is used up by closing the shop and must not reach the quit step as well.
    EXPECT_FALSE(App::Get().QuitRequested() || App::Get().HasQuit());
    Input::QueueKey(Key::Escape, true);
    Frames(1);
    // Either state counts, since a request may already have been carried out by the time the frame
    // ends.
    EXPECT_TRUE(App::Get().QuitRequested() || App::Get().HasQuit());
    EXPECT_TRUE(HasRecordedEvent("quit"));
}

TEST_F(Screens, TheLevelSelectShowsLocksStarsAndTheUnlockedCount) {
    StartScene("LevelsOndrel");
    // Only level 1 is open in a fresh record, hence 1/5.
    EXPECT_EQ(TextOf("Canvas/Solved/Value"), "1/5");
    auto buttons = LevelButtons();
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_FALSE(buttons[0]->lockObj->ActiveSelf());
    EXPECT_TRUE(buttons[0]->button->IsInteractable());
    EXPECT_EQ(buttons[0]->levelNum->color, Color::Black());
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(buttons[size_t(i)]->lockObj->ActiveSelf()) << i;
        EXPECT_FALSE(buttons[size_t(i)]->button->IsInteractable()) << i;
        EXPECT_EQ(buttons[size_t(i)]->levelNum->text, std::to_string(i + 1));
    }
    // Two stars on level 1, level 2 open.
    Manager()->starAchieved[0] = 2;
    Manager()->levels[1] = true;
    // Reloading the scene creates another manager that reads the file, so the changed stars and
    // levels have to be stored first.
    Manager()->Save();
    SwitchTo("LevelsOndrel");
    // The earlier entries went with the old scene and would be empty references now.
    buttons = LevelButtons();
    EXPECT_EQ(TextOf("Canvas/Solved/Value"), "2/5");
    EXPECT_EQ(buttons[0]->stars[0]->color, LevelGuiManager::kStarColor);
    EXPECT_EQ(buttons[0]->stars[1]->color, LevelGuiManager::kStarColor);
    EXPECT_NE(buttons[0]->stars[2]->color, LevelGuiManager::kStarColor);
    // A locked level does not start; an open one does, with the click of its entry.
    TapScreen(*Automation::ScreenPointOf(buttons[2]->object()));
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "LevelsOndrel");
    ClearRecordedEvents();
    TapScreen(*Automation::ScreenPointOf(buttons[1]->object()));
    // Counted before the frame that switches the scene, while the screen that played it is still
    // active.
    EXPECT_EQ(Sounds("Click"), 1);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "LevelOndrel2");
    // Levels are counted from 0 in the manager, so the scene LevelOndrel2 has currentLevel 1.
    EXPECT_EQ(Manager()->currentLevel, 1) << "the level scene's own manager";
    Click("Canvas/Top/PauseButton");
    Click("Canvas/Pause/Card/Home");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "LevelsOndrel");
    Click("Canvas/Top/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MenuOndrel");
}

TEST_F(Screens, TheShopSellsAndSelectsSkins) {
    StartScene("MenuOndrel");
    Click("Canvas/Buttons/Shop");
    Frames(1);
    auto skins = SkinButtons();
    ASSERT_EQ(skins.size(), 12u);
    EXPECT_TRUE(skins[0]->tickImg->ActiveSelf());
    EXPECT_FALSE(skins[0]->lockImg->ActiveSelf());
    // A new player has 10 points: a price of 10 can just be paid and leaves 0, while the 15 of the
    // next skin keeps its button disabled.
    EXPECT_EQ(skins[1]->starCost, 10);
    EXPECT_TRUE(skins[1]->button->IsInteractable()) << "the first skin is affordable with the starting points";
    EXPECT_FALSE(skins[2]->button->IsInteractable()) << "15 is too dear";
    TapScreen(*Automation::ScreenPointOf(skins[1]->object()));
    auto gm = Manager();
    EXPECT_EQ(gm->points, 0);
    EXPECT_TRUE(gm->SkinOwned(1));
    // Buying also selects. One tap pays, unlocks and moves the tick, with no second press to put
    // the skin on.
    EXPECT_EQ(gm->selectedSkin, 1);
    EXPECT_TRUE(skins[1]->tickImg->ActiveSelf());
    EXPECT_FALSE(skins[1]->lockImg->ActiveSelf());
    EXPECT_FALSE(skins[1]->costHolder->ActiveSelf());
    EXPECT_FALSE(skins[0]->tickImg->ActiveSelf()) << "the other tick clears itself";
    EXPECT_EQ(TextOf("Canvas/Shop/Card/Points/Value"), "0");
    // Selecting an owned skin costs nothing.
    TapScreen(*Automation::ScreenPointOf(skins[0]->object()));
    EXPECT_EQ(gm->selectedSkin, 0);
    EXPECT_EQ(gm->points, 0);
    EXPECT_TRUE(skins[0]->tickImg->ActiveSelf());
    EXPECT_FALSE(skins[1]->tickImg->ActiveSelf());
    // Too few points: nothing happens, no sound.
    ClearRecordedEvents();
    // Calling the method directly skips the disabled button, so this tests the price check inside
    // it: with 0 points it must leave ownership alone.
    skins[3]->ButtonPressed();
    EXPECT_FALSE(gm->SkinOwned(3));
    EXPECT_EQ(Sounds("Click"), 0);
    // The endless run plays the selected skin.
    skins[1]->ButtonPressed();
    // No save is called here. The run's manager reads the record, so the press itself must have
    // stored the new selection.
    SwitchTo("GameOndrel");
    auto player = FindObjectWithTag("Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetComponent<SpriteRenderer>()->sprite->path, "UI/Skins/skin1");
}

TEST_F(Screens, EachSocialButtonPaysTenPointsOnce) {
    StartScene("MenuOndrel");
    Click("Canvas/Buttons/Shop");
    Click("Canvas/Shop/Card/Like");
    // The 10 starting points plus 10 for the first press.
    EXPECT_EQ(Manager()->points, 20);
    EXPECT_TRUE(HasRecordedEvent("url", "social.example.com"));
    EXPECT_FALSE(ButtonAt("Canvas/Shop/Card/Like")->IsInteractable());
    // The reward has already disabled the button, so a second click pays nothing and the total
    // stays at 20.
    Click("Canvas/Shop/Card/Like");
    EXPECT_EQ(Manager()->points, 20);
    Click("Canvas/Shop/Card/Follow");
    EXPECT_EQ(Manager()->points, 30);
    SwitchTo("MenuOndrel");
    Click("Canvas/Buttons/Shop");
    Frames(1);
    // The new scene's buttons start disabled, which shows that the pressed state is kept in the
    // record and not just in the widgets. Otherwise every visit to the menu would pay again.
    EXPECT_FALSE(ButtonAt("Canvas/Shop/Card/Like")->IsInteractable());
    EXPECT_FALSE(ButtonAt("Canvas/Shop/Card/Follow")->IsInteractable());
    EXPECT_EQ(Manager()->points, 30);
}

}  // namespace
}  // namespace pieceremovaltest
