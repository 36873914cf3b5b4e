// Scoring and the end of a run: the score trigger, the obstacle, the fall out of the
// screen, the records, the wallet and the game-over canvas.
#include "tests/games/hop-climber/HopClimberFixture.h"

namespace hopclimbertest {
namespace {

// Adds what the end-of-run tests share: the long bars serve as landmarks for reaching a score
// line, and the wallet is read straight from the preferences, so it shows what a run has really
// stored.
class EndTest : public HopClimberTest {
protected:
    // The long obstacle at that height (the first three stand at 6, 12 and 18).
    Ref<Obstacle> LongAt(float y) {
        // Heights are compared within 0.001 because they are sums of float steps. A miss records a
        // failure without stopping the test and gives back an empty reference, which the caller
        // has to check.
        for (auto& o : Obstacles())
            if (IsLong(o) && std::abs(o->transform().Position().y - y) < 1e-3f) return o;
        ADD_FAILURE() << "no long obstacle at " << y;
        return {};
    }
    // Puts the brick on the score line above the long obstacle at `y`, in the wider gap
    // beside the bar.
    void OnScoreLine(float y) {
        auto bar = LongAt(y);
        // Leaves this helper and not the calling test, so the brick then stays where it was and
        // the test's own expectations fail as well.
        ASSERT_TRUE(bar);
        const float c = bar->transform().Position().x;
        // The bar reaches 3.3 to each side of its centre and the view 5.4. A bar left of the
        // middle has its wider gap on the right: for c = -1 the gap runs from 2.3 to 5.4 and its
        // middle is 3.85. For c = 1 the same sum gives -3.85.
        const float gap = c <= 0 ? (c + 3.3f + 5.4f) / 2 : (c - 3.3f - 5.4f) / 2;
        Place(gap, y + 0.5f);
    }
    // The points saved across runs; a key that was never written reads as 0.
    int Wallet() const { return Prefs::GetInt("GamePoint"); }
};

// The run keeps its obstacles, since the score lines belong to them. Six stand at first, and each
// line crossed for the first time adds a stage of three.
TEST_F(EndTest, EachScoreTriggerScoresOnceAndPlacesTheNextStage) {
    StartRun(true);
    ASSERT_EQ(Obstacles().size(), 6u);
    OnScoreLine(6);
    Frames(2);
    EXPECT_EQ(gc->score, 6);
    EXPECT_EQ(TextOf("Canvas/InGame/Score"), "6");
    EXPECT_EQ(Sounds("Score"), 1);
    EXPECT_EQ(Obstacles().size(), 9u);
    EXPECT_TRUE(LongAt(18));
    // The new stage has its long bar at 18, the first short one half a short step higher at 19.5
    // and the second a full step of 3 above that, at 22.5.
    EXPECT_FLOAT_EQ(spawner->lastedShortObstacleYPosition, 22.5f);

    // Through the same line again: it has scored.
    Place(body->Position().x, 4);
    // The brick has to be clear of the line for some frames, or the next placement would not count
    // as entering it anew.
    Frames(2);
    OnScoreLine(6);
    Frames(2);
    EXPECT_EQ(gc->score, 6);
    EXPECT_EQ(Obstacles().size(), 9u);

    // The bar at 18 exists because the first score placed its stage; without that, the second
    // OnScoreLine() here would find no bar.
    OnScoreLine(12);
    Frames(2);
    OnScoreLine(18);
    Frames(2);
    EXPECT_EQ(gc->score, 18);
    EXPECT_EQ(TextOf("Canvas/InGame/Score"), "18");
    // No frame passes before the reads below, so the payment and the record must both happen
    // inside this call.
    brick->Dead();
    EXPECT_EQ(Wallet(), 18);
    EXPECT_EQ(Prefs::GetInt(GameController::kBestScore), 18);
}

TEST_F(EndTest, AnObstacleEndsTheRunOnceAndTheCanvasFollows) {
    // Starting from 100 tells adding to the wallet apart from overwriting it: 100 + 6 = 106.
    Prefs::SetInt("GamePoint", 100);
    StartRun(true);
    OnScoreLine(6);
    Frames(2);
    ASSERT_EQ(gc->score, 6);
    // Onto the short obstacle above.
    auto shortBar = Obstacles()[1];
    // The list is sorted by height, so index 1 should be the short bar at 7.5, next above the long
    // one at 6.
    ASSERT_FALSE(IsLong(shortBar));
    const Vec3 at = shortBar->transform().Position();
    Place(at.x, at.y - 0.3f);
    // Set after Place(), which zeroes the velocity. The brick starts 0.3 below the bar's centre
    // and moves up into it.
    body->SetVelocity({0, 3});
    ASSERT_TRUE(Until([&] { return gc->currentState == GameStates::GAMEOVER; }, 1));
    EXPECT_EQ(Wallet(), 106);
    EXPECT_EQ(Sounds("Dead"), 1);
    EXPECT_EQ(body->Constraints(), uint32_t(FreezePositionX2D)) << "it falls straight down, free to turn";
    EXPECT_EQ(Prefs::GetInt(GameController::kBestScore), 6);
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Score"), "6");
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Best"), "BEST: 6");
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/GamesPlayed"), "GAMES PLAYED: 1");

    // Whatever else ends it again changes nothing.
    brick->Dead();
    // Both ways into the end are tried again. A second payment would show as 112 and a second
    // sound as a count of 2.
    gc->GameOver();
    Frames(1);
    EXPECT_EQ(Wallet(), 106);
    EXPECT_EQ(Sounds("Dead"), 1);
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Best"), "BEST: 6");

    // The canvas comes up with a delay: still hidden after about 1.2 seconds, shown by about 1.6.
    // The other tests therefore wait 1.6 seconds before they look at it or click on it.
    EXPECT_FALSE(Active("Canvas/GameOver"));
    Seconds(1.2);
    EXPECT_FALSE(Active("Canvas/GameOver"));
    Seconds(0.4);
    EXPECT_TRUE(Active("Canvas/GameOver"));
    EXPECT_TRUE(Active("Canvas/GameOver/Card/NewBest"));
    // The brick takes no more input.
    const int hops = Sounds("Hop");
    Key(engine::Key::Left);
    EXPECT_EQ(Sounds("Hop"), hops);
}

// StartRun() clears the obstacles here, so the brick can neither score nor hit anything and the
// fall alone ends the run.
TEST_F(EndTest, AFallOutOfTheScreenEndsARunThatPaysNothing) {
    Prefs::SetInt(GameController::kGamesPlayed, 2);
    StartRun();
    ASSERT_TRUE(Until([&] { return gc->currentState == GameStates::GAMEOVER; }, 5));
    // Screen y grows upwards from the bottom edge, so a negative value means below the screen.
    EXPECT_LT(Camera::Main()->WorldToScreenPoint(brick->transform().Position()).y, 0);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_FALSE(Prefs::HasKey(GameController::kBestScore)) << "no new best for 0";
    Seconds(1.6);
    EXPECT_TRUE(Active("Canvas/GameOver"));
    EXPECT_FALSE(Active("Canvas/GameOver/Card/NewBest"));
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Score"), "0");
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Best"), "BEST: 0");
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/GamesPlayed"), "GAMES PLAYED: 3");
}

// Each run scores 6. A stored 5 is beaten, while an equal 6 is not and must not show the new-best
// mark.
TEST_F(EndTest, ABestIsStoredOnlyWhenBeaten) {
    struct Case {
        int stored;
        bool beaten;
    } cases[] = {{5, true}, {6, false}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt(GameController::kBestScore, c.stored);
        StartRun(true);
        OnScoreLine(6);
        Frames(2);
        brick->Dead();
        Seconds(1.6);
        EXPECT_EQ(Prefs::GetInt(GameController::kBestScore), c.beaten ? 6 : c.stored);
        EXPECT_EQ(Active("Canvas/GameOver/Card/NewBest"), c.beaten);
        EXPECT_EQ(TextOf("Canvas/GameOver/Card/Best"), "BEST: " + std::to_string(c.beaten ? 6 : c.stored));
    }
}

// Pausing sets the time scale to 0, which outlasts a scene load unless it is put back; the next
// scene would then stand still.
TEST_F(EndTest, RestartAndHomeRunAtFullSpeedFromAPause) {
    StartRun();
    Key(engine::Key::Escape);
    ASSERT_EQ(Time::TimeScale(), 0);
    Find("Canvas")->GetComponent<Game_ButtonFunctions>()->OnClick("Restart");
    Frames(2);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Scenes::ActiveName(), "GameFawnridge");
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->currentState, GameStates::PREGAME);

    // The reload made a new controller, so the fixture's reference to the old one is replaced.
    gc = GameController::instance;
    Key(engine::Key::Escape);
    Find("Canvas")->GetComponent<Game_ButtonFunctions>()->OnClick("Home");
    Frames(2);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Scenes::ActiveName(), "MenuFawnridge");
}

TEST_F(EndTest, TheGameOverCanvasButtonsRestartAndGoHome) {
    for (const char* button : {kRestart, kHome}) {
        StartRun();
        brick->Dead();
        Seconds(1.6);
        Click(button);
        Frames(1);
        // This compares pointers, not text. It works because the loop takes its values from these
        // same constants.
        EXPECT_EQ(Scenes::ActiveName(), button == kRestart ? "GameFawnridge" : "MenuFawnridge");
        EXPECT_GE(Sounds("Click"), 1);
    }
}

}  // namespace
}  // namespace hopclimbertest
