// The quiz's screens: the opening, the back key on each screen, the wait before a run,
// replay, the game-over screen, home, the quit confirmation, and the input gate with the
// rate and exit buttons.
#include "engine/core/Time.h"
#include "hub/CommonData.h"
#include "tests/games/ink-word-quiz/InkWordQuizFixture.h"

namespace inkwordquiztest {
namespace {

class Screens : public InkWordQuizTest {
protected:
    // The placeholder lets a check made without a current screen fail with a readable name instead
    // of following a null reference.
    std::string Current() const { return ui->CurrentActiveScreen ? ui->CurrentActiveScreen->Name() : "<none>"; }
    std::string MainState() const {
        return FindObjectByPath(kMain)->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    // The main screen can be active and yet invisible, since choosing a mode fades it to 0 before
    // it is switched off.
    float MainAlpha() const { return FindObjectByPath(kMain)->GetComponent<CanvasGroup>()->Alpha(); }
};

TEST_F(Screens, TheSceneOpensOnTheMainScreen) {
    Load();
    EXPECT_EQ(Errors(), 0);
    EXPECT_TRUE(Active(kMain));
    for (const char* hidden : {kSelect, kGameOver, kQuit}) EXPECT_FALSE(Active(hidden)) << hidden;
    for (GameMode m : {GameMode::Classic, GameMode::Chrono, GameMode::Findcolor, GameMode::Tapcolor})
        EXPECT_FALSE(Active(Screen(m)));
    EXPECT_EQ(Current(), "MainScreen");
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(TextOf(std::string(kMain) + "/Title/Ink") + " " + TextOf(std::string(kMain) + "/Title/Words"), "Ink Words");
    EXPECT_FLOAT_EQ(MainAlpha(), 1);
}

// Follows the key through the screens in turn: the main screen opens the quit confirmation, the
// confirmation and the mode choice close, and the game-over screen leads home. The key shares the
// gate with the buttons, hence the Settle calls between presses.
TEST_F(Screens, TheBackKeyActsOnTheCurrentScreenAndPassesTheGate) {
    Load();
    Key(Key::Escape);
    EXPECT_TRUE(Active(kQuit));
    EXPECT_EQ(Current(), "Quit-Confirm");
    Key(Key::Escape);  // within 0.5 s of the first: ignored
    EXPECT_TRUE(Active(kQuit));
    Settle();
    Key(Key::Escape);
    EXPECT_FALSE(Active(kQuit));
    EXPECT_EQ(Current(), "MainScreen");
    Settle();

    Push(std::string(kMain) + "/Play");
    ASSERT_TRUE(Active(kSelect));
    Key(Key::Escape);
    EXPECT_FALSE(Active(kSelect));
    EXPECT_EQ(Current(), "MainScreen");
    Settle();

    // From the choice of a mode to the end of the run the back key does nothing.
    Push(std::string(kMain) + "/Play");
    Click(ModeButton(GameMode::Classic));
    // Past the half second for which the mode button closes the gate, but well inside the
    // two-second wait. The second press, about 1.15 seconds after the choice, still falls within
    // it, so both reach the controller and are ignored there.
    Seconds(0.6);
    Key(Key::Escape);
    Settle();
    Key(Key::Escape);
    EXPECT_FALSE(Active(kQuit));
    mode = ModeOf(GameMode::Classic);
    ASSERT_TRUE(Until([&] { return mode->isGameStarted; }, 8));
    Key(Key::Escape);
    EXPECT_FALSE(Active(kQuit));
    EXPECT_TRUE(Active(Screen(GameMode::Classic)));
    EXPECT_EQ(Current(), "PlayClassic");

    Settle();  // the back key passed the gate, which blocks the answers for a moment
    Answer(false);
    ASSERT_TRUE(Active(kGameOver));
    EXPECT_EQ(Current(), "GameOver");
    Settle();
    Key(Key::Escape);
    EXPECT_TRUE(Active(kMain));
    EXPECT_FALSE(Active(kGameOver));
    EXPECT_FALSE(Active(Screen(GameMode::Classic)));
    EXPECT_EQ(Current(), "MainScreen");
    // One press goes only one step: it leads home and does not open the quit confirmation as well.
    EXPECT_FALSE(Active(kQuit));
}

// Looks just before and just after the two-second mark, then shows that a replay has its countdown
// running one frame after the click.
TEST_F(Screens, AChosenModeStartsTwoSecondsLaterAndAReplayAtOnce) {
    Load();
    Push(std::string(kMain) + "/Play");
    Click(ModeButton(GameMode::Chrono));
    EXPECT_FALSE(Active(kSelect));
    Frames(1);
    EXPECT_EQ(MainState(), "FadeOut");
    // Stops a little short of two seconds, when the fade is complete but the screens have not yet
    // changed. The next 0.2 seconds cross the mark.
    Seconds(1.85);
    EXPECT_FALSE(Active(Screen(GameMode::Chrono)));
    EXPECT_TRUE(Active(kMain));
    EXPECT_FLOAT_EQ(MainAlpha(), 0) << "faded out";
    Seconds(0.2);
    EXPECT_TRUE(Active(Screen(GameMode::Chrono)));
    EXPECT_FALSE(Active(kMain));
    EXPECT_EQ(GameUIController::ActiveGameMode, GameMode::Chrono);
    EXPECT_EQ(TextOf(Screen(GameMode::Chrono) + "/Counter"), "3");
    EXPECT_EQ(TextOf(Screen(GameMode::Chrono) + "/Objective"), "Just check check check!");

    mode = ModeOf(GameMode::Chrono);
    // isGameStarted is still false during the countdown, so this call must leave the run alone and
    // let it begin normally.
    mode->OnGameOver();
    EXPECT_FALSE(Active(kGameOver)) << "a run that has not begun does not end";
    ASSERT_TRUE(Until([&] { return mode->isGameStarted; }, 8));
    mode->OnGameOver();
    ASSERT_TRUE(Active(kGameOver));
    EXPECT_TRUE(Active(Screen(GameMode::Chrono))) << "the play screen stays beneath";
    Settle();
    Click(std::string(kGameOver) + "/Card/Replay");
    Frames(1);
    EXPECT_FALSE(Active(kGameOver));
    EXPECT_EQ(TextOf(Screen(GameMode::Chrono) + "/Counter"), "3");
    EXPECT_EQ(Current(), "PlayChrono");
}

// Writes the records and the active mode by hand and opens the screen without playing, which shows
// that its texts come from these alone. Classic has a last score of 8 and a best of 0 to prove
// that the best is shown as stored, not raised here.
TEST_F(Screens, TheGameOverScreenShowsTheModesRecords) {
    struct Case {
        GameMode mode;
        int last, best;
        const char* title;
        const char* score;
        const char* best_text;
        bool rescue;
    } cases[] = {
        {GameMode::Classic, 8, 0, "CLASSIC MODE", "08", "HIGH SCORE : 00", true},
        {GameMode::Chrono, 120, 120, "CHONO MODE", "120", "HIGH SCORE : 120", false},
        {GameMode::Findcolor, 4, 36, "FIND THE COLOR", "04", "HIGH SCORE : 36", true},
        {GameMode::Tapcolor, 0, 1000, "TAP THE COLOR", "00", "HIGH SCORE : 1000", true},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Prefs::SetInt(Keys::LastScore(c.mode), c.last);
        Prefs::SetInt(Keys::HighScore(c.mode), c.best);
        GameUIController::ActiveGameMode = c.mode;
        // Sounds add up over the cases, so each pass compares with the count taken just before.
        const int sounds = Sounds("GameOver");
        ui->LoadGameOverScreen();
        EXPECT_EQ(Sounds("GameOver"), sounds + 1);
        EXPECT_EQ(TextOf(std::string(kGameOver) + "/Card/Title"), c.title);
        EXPECT_EQ(TextOf(std::string(kGameOver) + "/Card/Score"), c.score);
        EXPECT_EQ(TextOf(std::string(kGameOver) + "/Card/Best"), c.best_text);
        EXPECT_EQ(Active(std::string(kGameOver) + "/Card/Row/Rescue"), c.rescue);
        EXPECT_TRUE(Active(std::string(kGameOver) + "/Card/Row/Home"));
        // Hides the screen so that the next case has to open it again.
        FindObjectByPath(kGameOver)->SetActive(false);
    }
}

TEST_F(Screens, RescueOnlyClicksAndHomeLeadsToTheMainScreen) {
    StartMode(GameMode::Findcolor);
    Answer(false);
    ASSERT_TRUE(Active(kGameOver));
    Settle();
    const int clicks = Sounds("Click");
    Push(std::string(kGameOver) + "/Card/Row/Rescue");
    EXPECT_EQ(Sounds("Click"), clicks + 1);
    EXPECT_TRUE(Active(kGameOver));
    EXPECT_FALSE(mode->isGameStarted);

    // Set by hand to show that going home clears it. If it stayed, the next run outside the timed
    // mode would carry on from the old score.
    Prefs::SetInt(Keys::kHasRescued, 1);
    Click(std::string(kGameOver) + "/Card/Row/Home");
    EXPECT_EQ(Prefs::GetInt(Keys::kHasRescued, -1), 0);
    EXPECT_TRUE(Active(kMain));
    EXPECT_FALSE(Active(kGameOver));
    EXPECT_FALSE(Active(Screen(GameMode::Findcolor)));
    EXPECT_EQ(Current(), "MainScreen");
    // The animator needs an update before its new state can be read.
    Frames(1);
    EXPECT_EQ(MainState(), "Shown");
    EXPECT_FLOAT_EQ(MainAlpha(), 1) << "the faded screen is back";
    EXPECT_FALSE(Active(std::string(kMain) + "/Blocker"));
    Settle();
    Push(std::string(kMain) + "/Play");
    EXPECT_TRUE(Active(kSelect)) << "its buttons work again";
}

// A quit is only recorded here, so the test can count it: none after No, one after Yes.
TEST_F(Screens, TheQuitConfirmationQuitsOnYesAndClosesOnNo) {
    Load();
    Key(Key::Escape);
    Settle();
    Push(std::string(kQuit) + "/Card/No");
    EXPECT_FALSE(Active(kQuit));
    EXPECT_EQ(Current(), "MainScreen");
    EXPECT_EQ(Events("quit"), 0);
    Key(Key::Escape);
    Settle();
    Click(std::string(kQuit) + "/Card/Yes");
    EXPECT_EQ(Events("quit"), 1);
}

// Uses Click instead of Push, since Push would wait until the gate is open again. The presses at
// once and after 0.4 seconds are both dropped.
TEST_F(Screens, AGatedPressBlocksEveryButtonForHalfASecond) {
    Load();
    Click(std::string(kMain) + "/Play");
    EXPECT_FALSE(InputManager::isTouchAvailable);
    EXPECT_FALSE(EventSystem::InputEnabled());
    Click(ModeButton(GameMode::Classic));
    Seconds(0.4);
    Click(ModeButton(GameMode::Tapcolor));
    EXPECT_TRUE(Active(kSelect)) << "no mode was chosen";
    EXPECT_EQ(MainState(), "Shown");
    Seconds(0.1);
    // Half a second after the first press. The dropped presses did not restart the wait, otherwise
    // the one at 0.4 seconds would still hold the gate closed.
    EXPECT_TRUE(InputManager::isTouchAvailable);
    EXPECT_TRUE(EventSystem::InputEnabled());
    Click(ModeButton(GameMode::Tapcolor));
    EXPECT_FALSE(Active(kSelect));
    EXPECT_EQ(GameUIController::ActiveGameMode, GameMode::Tapcolor);
}

// The press on Play after 0.45 seconds is ignored and the one 0.1 seconds later works, so opening
// the page neither reopens the gate early nor leaves it shut.
TEST_F(Screens, TheRateButtonOpensTheStorePageAndKeepsTheGateClosed) {
    Load();
    const int clicks = Sounds("Click");
    Click(std::string(kMain) + "/Bar/Rate");
    EXPECT_EQ(Sounds("Click"), clicks + 1);
    ASSERT_EQ(Events("url"), 1);
    bool seen = false;
    // The recorded events mix several kinds, so the address is compared only for the one that
    // opened a page.
    for (const auto& e : RecordedEvents())
        if (e.value("kind", std::string()) == "url") seen = e.value("url", std::string()) == hub::CommonData::RateUrl;
    EXPECT_TRUE(seen);
    Seconds(0.45);
    Click(std::string(kMain) + "/Play");
    EXPECT_FALSE(Active(kSelect));
    Seconds(0.1);
    Click(std::string(kMain) + "/Play");
    EXPECT_TRUE(Active(kSelect));
}

TEST_F(Screens, TheExitButtonReturnsToTheHubAndTheGateIsOpenOnComingBack) {
    Load();
    const int clicks = Sounds("Click");
    Click(std::string(kMain) + "/Bar/Exit");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Sounds("Click"), clicks) << "no click sound";
    // The flag is static and outlives the scene. Left false, it would keep the buttons dead when
    // the player comes back.
    EXPECT_TRUE(InputManager::isTouchAvailable);
    SwitchTo("Wendrath");
    // The controller belongs to the scene that was left, so the pointer has to be taken again from
    // the new one.
    ui = GameUIController::instance;
    ASSERT_TRUE(ui);
    EXPECT_TRUE(EventSystem::InputEnabled());
    Click(std::string(kMain) + "/Play");
    EXPECT_TRUE(Active(kSelect));
}

}  // namespace
}  // namespace inkwordquiztest
