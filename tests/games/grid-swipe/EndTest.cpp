// The end of a run and around it: the black dot's game over (once, with the wallet and
// the best), pause, restart and exit, the sounds and the hub's flag, and labels whose
// text is not a number.
#include "tests/games/grid-swipe/GridSwipeFixture.h"

namespace gridswipetest {
namespace {

TEST_F(GridSwipeTest, ABlackDotEndsTheRunWithTheGameOverScreenAndPaysTheScore) {
    // A wallet that is not empty shows that the score is added to it and does not replace it: 30
    // and 6 make 36.
    Prefs::SetInt("GamePoint", 30);
    LoadQuiet();
    EXPECT_FALSE(Active("Canvas/GameOver"));
    EXPECT_FALSE(Active("Canvas/Restart"));
    EXPECT_FALSE(Active("Canvas/FadePanel"));
    EXPECT_FALSE(Active(kOverScore));
    EXPECT_TRUE(Active("Canvas/Hint")) << "no move yet";
    // The score is read from the label's text, so writing the label is enough to set what the end
    // pays.
    SetLabel(gc->ScoreText, "6");
    HitBlack();
    EXPECT_FALSE(gc->controlsON);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 36);
    EXPECT_EQ(Sounds("GameOver"), 1);
    Frames(1);
    for (const char* shown : {"Canvas/GameOver", "Canvas/Restart", "Canvas/FadePanel", kOverScore})
        EXPECT_TRUE(Active(shown)) << shown;
    EXPECT_FALSE(Active(kPause));
    EXPECT_FALSE(Active(kScore));
    EXPECT_FALSE(Active("Canvas/Hint"));
    EXPECT_EQ(TextOf(kOverScore), "6");
    EXPECT_TRUE(Active(kBest)) << "the best reads over the fade";
    // Frozen: the dots stop, and nothing more is paid.
    auto blacks = Alive("Black");
    ASSERT_FALSE(blacks.empty());
    const Vec3 at = blacks[0]->transform().Position();
    Seconds(1);
    EXPECT_EQ(blacks[0]->transform().Position(), at);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 36);
}

TEST_F(GridSwipeTest, TwoBlackDotsAtOnceEndTheRunOnceAndAPointAfterIsIgnored) {
    LoadQuiet();
    SetLabel(gc->ScoreText, "4");
    // All three dots are put on the player or within 0.1 of it before a frame runs. Paying twice
    // would leave 8 in the wallet, and counting the point dot would raise the score to 6.
    PutBlack(Player());
    PutBlack(Player() + Vec2(0.1f, 0));
    PutPoint(Player() + Vec2(0, 0.1f));
    Frames(3);
    ASSERT_TRUE(gc->gameIsOver);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 4) << "paid once";
    EXPECT_EQ(Sounds("GameOver"), 1);
    EXPECT_EQ(TextOf(kOverScore), "4") << "the point dot does not raise a score already paid";
    EXPECT_EQ(Sounds("Score"), 0);
}

TEST_F(GridSwipeTest, SavedScoreIsWrittenAtTheEndOnlyWhenTheBestWasBeaten) {
    // In order: no stored best and a score of 0, which leaves the key absent since 0 does not beat
    // 0; a first best; a lower score; a tie; a higher score.
    struct Case {
        int saved;  // -1: none stored
        int score;
        int stored;  // -1: still none
        const char* bestShown;
    } const cases[] = {{-1, 0, -1, "0"}, {-1, 4, 4, "4"}, {10, 4, 10, "10"}, {4, 4, 4, "4"}, {2, 8, 8, "8"}};
    for (const Case& c : cases) {
        // Clears the last case's best and wallet; otherwise the payments would add up and
        // GamePoint would not equal this case's score.
        Prefs::DeleteAll();
        if (c.saved >= 0) Prefs::SetInt("SavedScore", c.saved);
        LoadQuiet();
        EXPECT_EQ(TextOf(kBest), std::to_string(c.saved >= 0 ? c.saved : 0));
        SetLabel(gc->ScoreText, std::to_string(c.score));
        Frames(1);
        EXPECT_EQ(TextOf(kBest), c.bestShown) << c.saved << " " << c.score;
        if (c.saved >= 0) {
            EXPECT_EQ(Prefs::GetInt("SavedScore"), c.saved) << "not before the end";
        }
        HitBlack();
        // A missing key is turned into -1 so that it cannot be mistaken for a stored 0.
        EXPECT_EQ(Prefs::HasKey("SavedScore") ? Prefs::GetInt("SavedScore") : -1, c.stored) << c.saved << " " << c.score;
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.score) << "a run without a point pays 0";
    }
}

TEST_F(GridSwipeTest, PauseFreezesTheRunAndRestartAndExitWorkFromPauseAndTheEnd) {
    LoadQuiet();
    // Beside the player and not on it, so that the dot can move on after the resume without ending
    // the run.
    auto dot = PutBlack({-1, 3.5f});
    Frames(1);
    Click(kPause);
    EXPECT_TRUE(gc->pause);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Active("Canvas/Paused"));
    const Vec3 at = dot->transform().Position();
    Seconds(0.5);
    EXPECT_EQ(dot->transform().Position(), at);
    Click("Canvas/Paused/Card/Resume");
    EXPECT_FALSE(gc->pause);
    EXPECT_TRUE(gc->controlsON);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Active("Canvas/Paused"));
    Frames(2);
    EXPECT_NE(dot->transform().Position(), at);

    // Paused, then out to the hub: its menu sets the time scale back.
    Click(kPause);
    Click("Canvas/Paused/Card/Exit");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Time::TimeScale(), 1);

    // The end: restart reloads the scene at full speed, with the stored best shown.
    Prefs::SetInt("SavedScore", 12);
    LoadQuiet();
    HitBlack();
    Frames(1);
    // Called directly because the pause button is hidden once the run is over.
    gc->PauseButton();
    EXPECT_EQ(Time::TimeScale(), 0) << "no pause after the end";
    EXPECT_FALSE(gc->controlsON);
    Click("Canvas/Restart");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Swipe");
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(TextOf(kBest), "12");
    EXPECT_EQ(TextOf(kScore), "0");
    EXPECT_FALSE(Active("Canvas/GameOver"));

    // And from the end, out to the hub.
    gc = FindObjectByName("DotPlayer")->GetComponent<GameController>();
    HitBlack();
    Frames(1);
    Click("Canvas/GameOver/Exit");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(GridSwipeTest, EverySoundFollowsTheHubsSoundFlag) {
    for (int flag : {0, 1}) {
        Prefs::DeleteAll();
        // The flag is inverted: 0 lets the sounds play and 1 mutes them. It is set before the
        // scene loads, and the recorded events are cleared so that the first pass adds nothing to
        // the second.
        Prefs::SetInt("GameAudio", flag);
        ClearRecordedEvents();
        LoadQuiet();
        ClearPoints();
        PutPoint({0, 1});
        Frames(1);
        SwipeAndSettle(Up());
        // Makes sure the catch took place; without it the muted pass could find no score sound
        // simply because nothing was caught.
        ASSERT_EQ(TextOf(kScore), "2");
        HitBlack();
        const int n = flag == 0 ? 1 : 0;
        EXPECT_EQ(Sounds("Move"), n) << flag;
        EXPECT_EQ(Sounds("Score"), n) << flag;
        EXPECT_EQ(Sounds("GameOver"), n) << flag;
    }
}

TEST_F(GridSwipeTest, ALabelThatIsNoNumberCountsAsZero) {
    // Spaces around the number and a leading sign are accepted. Trailing letters, a fraction, a
    // lone sign and a value too large for a 32-bit int are refused and give 0.
    struct Case {
        const char* text;
        int value;
        bool ok;
    } const cases[] = {{"12", 12, true},   {" 7 ", 7, true}, {"+3", 3, true},         {"-4", -4, true},
                       {"", 0, false},     {"abc", 0, false}, {"1x", 0, false},      {"3.5", 0, false},
                       {"+", 0, false},    {"99999999999", 0, false}};
    for (const Case& c : cases) {
        // Starts at the opposite of the expected result, so that the check fails if ParseScore
        // leaves it unset.
        bool ok = !c.ok;
        EXPECT_EQ(GameController::ParseScore(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // In play: the run goes on, a point makes the score 2 and the end pays it.
    LoadQuiet();
    SetLabel(gc->ScoreText, "lots");
    // Both labels count as 0, so the best label keeps its "?" until a higher score comes: the
    // catch makes 0 + 2 = 2, and as 2 is above 0 the label is rewritten.
    SetLabel(gc->HighscoreText, "?");
    Frames(3);
    EXPECT_EQ(TextOf(kBest), "?") << "a score of 0 does not pass a best of 0";
    EXPECT_TRUE(Logged("not a whole number"));
    ClearPoints();
    PutPoint({0, -1});
    Frames(1);
    SwipeAndSettle(Down());
    EXPECT_EQ(TextOf(kScore), "2");
    EXPECT_EQ(TextOf(kBest), "2");
    HitBlack();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 2);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace gridswipetest
