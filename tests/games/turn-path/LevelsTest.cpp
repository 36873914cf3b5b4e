// The levels of the turn path in its real scene: the start panel and its level select, won
// and lost levels with the wallet and the record, the reloads, the back key and the buttons.
#include <climits>

#include "engine/core/Events.h"
#include "hub/CommonData.h"
#include "tests/games/turn-path/TurnPathFixture.h"

namespace turnpathtest {
namespace {

class Levels : public TurnPathTest {};

TEST_F(Levels, TheFirstLaunchShowsLevelOneWithoutLevelButtons) {
    Load();
    // With nothing stored the highest level reads as 1, so the range is 1 to 1 and neither button
    // has anywhere to go.
    EXPECT_EQ(TextOf(kLevel), "Level 1");
    EXPECT_FALSE(Active(kNext));
    EXPECT_FALSE(Active(kPre));
    EXPECT_TRUE(Active("Canvas/StartMenu"));
    EXPECT_FALSE(Active("Canvas/UI"));
    EXPECT_EQ(gm->state, State::Menu);
    EXPECT_EQ(Sounds("Start"), 1);
    EXPECT_EQ(Errors(), 0);
}

// The level buttons keep the choice between 1 and the highest level reached.
TEST_F(Levels, TheLevelSelectStaysBetweenOneAndTheHighest) {
    struct Case {
        int highest, pre;  // the stored highest, then presses of the previous button
        const char* text;
        bool next, previous;
    };
    // Each load starts at the highest level and every press goes one down: {5, 2} goes from 5 to 3
    // with both ways open, and {5, 4} stops at 1, where the previous button disappears.
    for (const Case& c : {Case{1, 0, "Level 1", false, false}, Case{5, 0, "Level 5", false, true},
                          Case{5, 2, "Level 3", true, true}, Case{5, 4, "Level 1", true, false},
                          Case{2, 1, "Level 1", true, false}}) {
        SCOPED_TRACE(c.text);
        ResetStatics();
        Prefs::SetInt("levelHighest", c.highest);
        Load();
        for (int i = 0; i < c.pre; ++i) Click(kPre);
        EXPECT_EQ(TextOf(kLevel), c.text);
        EXPECT_EQ(Active(kNext), c.next);
        EXPECT_EQ(Active(kPre), c.previous);
    }
    // And up again.
    Click(kNext);
    // The last case ended on level 1 of 2, so one press up reaches the highest level and hides the
    // next button.
    EXPECT_EQ(TextOf(kLevel), "Level 2");
    EXPECT_EQ(GlobalValueFendry::levelPlaying, 2);
    EXPECT_FALSE(Active(kNext));
}

TEST_F(Levels, AStoredHighestBelowOneReadsAsTheFirstLevel) {
    for (int stored : {0, -7, INT_MIN}) {
        ResetStatics();
        Prefs::SetInt("levelHighest", stored);
        Load();
        EXPECT_EQ(TextOf(kLevel), "Level 1") << stored;
        EXPECT_EQ(GameManagerFendry::HighLevel(), 1);
    }
}

TEST_F(Levels, WinningLevelOnePaysSixRaisesTheRecordAndReloadsOnLevelTwo) {
    Load();
    Play();
    EXPECT_EQ(TextOf(kCounter), "1");
    EXPECT_TRUE(Active("Canvas/UI"));
    EXPECT_FALSE(Active("Canvas/StartMenu"));
    PlaySteadily();
    ASSERT_FALSE(ball->object().ActiveSelf()) << "the door was reached";
    // The payment, the record and the next level are all settled at the door, before the reload: 1
    // x 6 points, and level 2 becomes the highest.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 6);
    EXPECT_EQ(Prefs::GetInt("levelHighest"), 2);
    EXPECT_EQ(GlobalValueFendry::levelPlaying, 2);
    EXPECT_EQ(TextOf(kCounter), "0");
    EXPECT_EQ(Sounds("Finish"), 1);
    ASSERT_TRUE(UntilReloaded(3));
    Frames(1);
    // A static, so it lives through the reload and makes the scene open on levelPlaying instead of
    // the highest level.
    EXPECT_TRUE(GlobalValueFendry::isRestart);
    EXPECT_EQ(TextOf(kLevel), "Level 2");
    EXPECT_FALSE(Active(kNext));
    EXPECT_TRUE(Active(kPre));
    EXPECT_EQ(gm->state, State::Menu);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Levels, WinningALevelBelowTheHighestPaysItsNumberTimesSixAndKeepsTheRecord) {
    Prefs::SetInt("levelHighest", 5);
    Prefs::SetInt("GamePoint", 40);
    Load();
    Click(kPre);
    Click(kPre);
    ASSERT_EQ(TextOf(kLevel), "Level 3");
    Play();
    EXPECT_EQ(TextOf(kCounter), "3");
    PlaySteadily();
    ASSERT_FALSE(ball->object().ActiveSelf());
    // Level 3 pays 3 x 6 = 18 on top of 40. The next level, 4, is still below 5, so the record
    // doesn't move.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 40 + 18);
    EXPECT_EQ(Prefs::GetInt("levelHighest"), 5);
    ASSERT_TRUE(UntilReloaded(3));
    Frames(1);
    EXPECT_EQ(TextOf(kLevel), "Level 4");
    EXPECT_TRUE(Active(kNext));
    EXPECT_TRUE(Active(kPre));
}

TEST_F(Levels, ALostLevelReloadsOnTheSameLevelAndPaysNothing) {
    Prefs::SetInt("levelHighest", 2);
    Load();
    Play();
    // A press on the first segment turns the ball off the path.
    Press();
    ASSERT_TRUE(Until([&] { return gm->state == State::Dead; }, 3)) << "the ball reaches the kill zone";
    // The ball stays active after a fall; an inactive ball is the sign of a win in these tests.
    EXPECT_TRUE(ball->object().ActiveSelf());
    ASSERT_TRUE(UntilReloaded(3));
    Frames(1);
    EXPECT_EQ(TextOf(kLevel), "Level 2");
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 0);
    EXPECT_EQ(Prefs::GetInt("levelHighest"), 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Levels, TheBackKeyReloadsDuringPlayAndQuitsOtherwise) {
    Load();
    Play();
    Seconds(0.3);
    Key(engine::Key::Escape);
    // The back key reloads almost at once, while the tests for a win or a loss allow up to 3 s.
    ASSERT_TRUE(UntilReloaded(0.1)) << "a reload in the next frames";
    Frames(1);
    EXPECT_EQ(TextOf(kLevel), "Level 1");
    EXPECT_FALSE(HasRecordedEvent("quit"));
    // On the start panel.
    Key(engine::Key::Escape);
    EXPECT_TRUE(HasRecordedEvent("quit"));
    // By now the quit may be still pending or already carried out; either will do.
    EXPECT_TRUE(App::Get().QuitRequested() || App::Get().HasQuit());
}

TEST_F(Levels, TheBackKeyAfterAFallQuitsAsOnThePanel) {
    Load();
    Play();
    Press();
    ASSERT_TRUE(Until([&] { return gm->state == State::Dead; }, 3));
    // Pressed while the state is still Dead, before the lost level's own reload returns the scene
    // to the panel.
    Key(engine::Key::Escape);
    EXPECT_TRUE(HasRecordedEvent("quit"));
}

// Once a restart has happened, the scene keeps the level last played, also after a visit
// to the hub: here level 1 chosen below a highest of 3.
TEST_F(Levels, AReturnFromTheHubAfterARestartStartsAtTheLevelLastPlayed) {
    Prefs::SetInt("levelHighest", 3);
    Load();
    Click(kPre);
    Click(kPre);
    Play();
    // The back key during play is a quick way to a restart; from here on levelPlaying, 1, decides
    // the level and not the stored highest, 3.
    Key(engine::Key::Escape);
    ASSERT_TRUE(UntilReloaded(0.1));
    Frames(1);
    Click("Canvas/StartMenu/ExitButton");
    Frames(1);
    ASSERT_EQ(Scenes::ActiveName(), "MainMenu");
    // The static level and restart flag outlive both scene changes; the fixture's handles don't,
    // so Bind() takes them again.
    SwitchTo("Fendry");
    Bind();
    EXPECT_EQ(TextOf(kLevel), "Level 1");
}

TEST_F(Levels, TheWinningSumsHoldAtTheIntRange) {
    Prefs::SetInt("GamePoint", INT_MAX - 3);
    // Each sum would overflow: INT_MAX x 6 for the payment, its addition to the wallet, and
    // INT_MAX + 1 for the next level. All must stop at INT_MAX.
    Prefs::SetInt("levelHighest", INT_MAX);
    Load();
    ASSERT_EQ(GlobalValueFendry::levelPlaying, INT_MAX);
    gm->Play();
    // Called directly, since a level with INT_MAX branches can't be played through.
    gm->GameSuccess();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), INT_MAX);
    EXPECT_EQ(GlobalValueFendry::levelPlaying, INT_MAX);
    EXPECT_EQ(Prefs::GetInt("levelHighest"), INT_MAX);
}

TEST_F(Levels, TheSoundButtonSwitchesTheEffectsOnlyAndTheRateButtonOpensTheStorePage) {
    Load();
    auto icon = FindObjectByPath("Canvas/StartMenu/SoundButton/Icon")->GetComponent<UiImage>();
    auto gui = GUIManager::instance;
    ASSERT_TRUE(gui);
    EXPECT_EQ(icon->GetSprite(), gui->soundOn);
    Click("Canvas/StartMenu/SoundButton");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    // The key must be absent, not just 0, so any write to the music switch would show.
    EXPECT_FALSE(Prefs::HasKey("GameMusic"));
    EXPECT_FALSE(GlobalValueFendry::isSound);
    EXPECT_EQ(icon->GetSprite(), gui->soundOff);
    EXPECT_FLOAT_EQ(SoundManagerFendry::SoundVolume(), 0);
    EXPECT_FLOAT_EQ(SoundManagerFendry::MusicVolume(), 1);
    Click("Canvas/StartMenu/SoundButton");
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(icon->GetSprite(), gui->soundOn);
    EXPECT_FLOAT_EQ(SoundManagerFendry::SoundVolume(), 1);

    Click("Canvas/StartMenu/RateButton");
    EXPECT_EQ(Events("url"), 1);
    EXPECT_TRUE(HasRecordedEvent("url", hub::CommonData::RateUrl));
    // A button press is also input that the game could take as a turn; the state must still be
    // Menu.
    EXPECT_EQ(gm->state, State::Menu) << "the buttons' presses turn nothing";
}

TEST_F(Levels, TheMenuReadsTheHubsSoundSwitch) {
    Prefs::SetInt("GameAudio", 1);
    Load();
    // isSound is the reverse of the stored switch: 1 reads as false.
    EXPECT_FALSE(GlobalValueFendry::isSound);
    auto icon = FindObjectByPath("Canvas/StartMenu/SoundButton/Icon")->GetComponent<UiImage>();
    EXPECT_EQ(icon->GetSprite(), GUIManager::instance->soundOff);
}

}  // namespace
}  // namespace turnpathtest
