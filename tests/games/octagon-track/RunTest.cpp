// The run: the start menu and its start tap, turns and points, the fall, the continue
// offer and its life count, the final game over with its records and the wallet, on the
// real scene headless with taps as the driver makes them.
#include "OctagonTrackFixture.h"

#include "engine/core/Platform.h"

namespace octagontracktest {
namespace {

// Stored as 1 when the run that just ended beat the saved best, and as 0 when it did not, a tie
// included.
const char* kLastWasBest = "FarrowenLastScoreWasBestScore";

TEST_F(OctagonTrackTest, TheStartMenuFadesInAfterTwoSecondsAndOnlyATapAtFullAlphaStartsTheRun) {
    Load();
    int starts = 0;
    // Counts start events. The tap only begins the fade-out and the event comes when that fade is
    // over, so the count is still 0 right after the accepted tap.
    GameManager::OnGameStarted.Add(this, "starts", [&] { ++starts; });
    auto c = canvas();
    EXPECT_EQ(MenuAlpha(), 0.0f);
    EXPECT_EQ(TextOf("Canvas/Menu/TextStart"), "Tap any key to begin");
    EXPECT_TRUE(Active("Canvas/Menu/TextStart"));
    for (auto* hidden : {"Canvas/Score", "Canvas/ScoreGameOverParent/LastScore", "Canvas/ScoreGameOverParent/BestScore",
                         "Canvas/Menu/ButtonRestart", "Canvas/Menu/scoreGameOverParent", "Canvas/Continue"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    // The references left empty in the scene were found by name.
    EXPECT_TRUE(c->score && c->buttonRestart && c->buttonExit && c->scoreGameOverParent && c->lastScoreGameOver &&
                c->bestScoreGameOver && c->textStart && c->menuCanvasGroup);

    // 2.2 s is just past the two-second wait and still inside the fade, so alpha has to lie
    // strictly between 0 and 1 here.
    Seconds(2.2);
    EXPECT_GT(MenuAlpha(), 0.0f);
    EXPECT_LT(MenuAlpha(), 1.0f);
    Tap(0.5f, 0.6f);  // during the fade-in: ignored
    ASSERT_TRUE(Until([&] { return MenuAlpha() >= 1.0f; }, 1));
    EXPECT_EQ(MenuAlpha(), 1.0f);  // exactly
    EXPECT_FALSE(Active("Canvas/Score"));

    Tap(0.25f, 0.6f);
    EXPECT_TRUE(Active("Canvas/Score"));
    EXPECT_EQ(TextOf("Canvas/Score"), "0");
    EXPECT_FALSE(ball()->isStarted);
    Tap(0.75f, 0.6f);  // during the fade-out: ignored, and the ball is not started yet
    ASSERT_TRUE(Until([&] { return starts > 0; }, 1));
    EXPECT_EQ(MenuAlpha(), 0.0f);
    EXPECT_TRUE(ball()->isStarted);
    EXPECT_TRUE(FindObjectOfType<MoveForward>()->isStarted);
    EXPECT_NEAR(carrier().EulerAngles().z, 0, 1e-3f);
    float z = BallZ();
    Seconds(1);
    EXPECT_NEAR(BallZ() - z, 1.0f, 0.03f);  // one unit a second along the axis
    EXPECT_EQ(starts, 1);
}

TEST_F(OctagonTrackTest, OnAPhoneTheStartTextSaysTap) {
    // The kind is set before loading because the start text is checked straight after the load. It
    // does not belong to the scene, so the test puts it back to Desktop itself.
    Platform::SetKind(PlatformKind::Android);
    Load();
    EXPECT_EQ(TextOf("Canvas/Menu/TextStart"), "Tap to begin");
    Platform::SetKind(PlatformKind::Desktop);
}

TEST_F(OctagonTrackTest, TheScreenHalvesTurnTheBallTheMiddleColumnCountsAsRightAndOnlyTheFirstTouchIsRead) {
    Load();
    std::vector<std::string> seen;
    InputTouch::OnTouchScreen.Add(this, "s", [&] { seen.push_back("screen"); });
    InputTouch::OnTouchLeft.Add(this, "l", [&] { seen.push_back("left"); });
    InputTouch::OnTouchRight.Add(this, "r", [&] { seen.push_back("right"); });
    const float w = float(Screen::Width());
    // The two taps are one pixel apart on either side of the middle. With a width of 1000 they
    // would be at x 499, which is left, and x 500, which is right.
    TapPixels({w / 2 - 1, 300});
    TapPixels({w / 2, 300});
    // A tap raises the general screen event first and the event of its side second, so two taps
    // give four entries in this order.
    EXPECT_EQ(seen, (std::vector<std::string>{"screen", "left", "screen", "right"}));
    EXPECT_TRUE(Logged("on touch"));

    seen.clear();
    Input::QueuePointerDown({100, 300});
    Frames(1);
    Input::QueueFingerDown(1, {900, 300});  // a second finger while the first is held
    Frames(2);
    Input::QueueFingerUp(1);
    Input::QueuePointerUp();
    Frames(2);
    // One pair, from the first finger. Had the second finger been read, or the held one read again
    // in a later frame, the list would be longer.
    EXPECT_EQ(seen, (std::vector<std::string>{"screen", "left"}));

    seen.clear();
    // The block silences the general screen event as well as the two side events.
    input()->BLOCK_INPUT = true;
    TapPixels({100, 300});
    EXPECT_TRUE(seen.empty());
}

TEST_F(OctagonTrackTest, ALandedTurnScoresTenAndASecondTapDuringTheTurnIsIgnored) {
    Load();
    StartRun();
    ASSERT_TRUE(Until([&] { return BallZ() >= 8.9f; }, 6));  // over the overlap of platforms 4 and 5
    // Faces count modulo 8, and adding 8 keeps the remainder from going negative. From face 0 to
    // face 1 the result is 1, so the step is +1; from face 0 to face 7 it is 7, so the step is -1.
    const int step = (FaceOf(Platform(5)) - CarrierFace() + 8) % 8 == 1 ? 1 : -1;
    const int jumps = Sounds("Jump");
    TapSide(step);
    EXPECT_TRUE(ball()->isJumping);
    EXPECT_FALSE(ball()->shadow->ActiveSelf());
    TapSide(-step);  // ignored: the turn is under way
    // Longer than a whole turn. Had the opposite tap been taken, the carrier would not be on the
    // face of platform 5 and a second jump sound would have been counted.
    Seconds(0.3);
    EXPECT_FALSE(ball()->isJumping);
    EXPECT_TRUE(ball()->shadow->ActiveSelf());
    EXPECT_EQ(CarrierFace(), FaceOf(Platform(5)));
    EXPECT_EQ(canvas()->m_point, 1);
    EXPECT_EQ(TextOf("Canvas/Score"), "10");
    EXPECT_EQ(Sounds("Jump"), jumps + 1);
    EXPECT_FLOAT_EQ(ball()->sphere->transform().LocalPosition().y, Player::kRestY);  // the hop is over

    // Two more landed turns make three points, and the label shows ten times the points.
    Turns(2);
    EXPECT_EQ(TextOf("Canvas/Score"), "30");
    EXPECT_FALSE(ball()->isGameOver);
    // The camera turns with the ball.
    EXPECT_NEAR(glm::dot(Camera::Main()->transform().Rotation(), ball()->transform().Rotation()), 1, 1e-4f);
}

TEST_F(OctagonTrackTest, ATurnThatLandsOnNothingScoresNothingAndTheBallFallsOnTheNextFrame) {
    Load();
    StartRun();
    TurnOffTheTrack();
    auto b = ball();
    // The landing and the fall are separate steps. In the frame where the turn ends the run is
    // still alive, and the missing platform is noticed one frame later. The fail sounds are
    // therefore counted between the two.
    ASSERT_TRUE(Until([&] { return !b->isJumping; }, 1));
    EXPECT_EQ(canvas()->m_point, 0);
    EXPECT_FALSE(b->isGameOver);
    const int fails = Sounds("Fail");
    Frames(1);
    EXPECT_TRUE(b->isGameOver);
    EXPECT_EQ(Sounds("Fail"), fails + 1);
    TapSide(1);  // ignored while falling
    EXPECT_FALSE(b->isJumping);
    EXPECT_TRUE(UntilPlayEnds());
    // The sphere drops inside the ball object, so the depth of the fall is read from its local
    // height, which starts at the resting height.
    EXPECT_NEAR(b->sphere->transform().LocalPosition().y, Player::kRestY - Player::kFallDepth, 1e-4f);
    EXPECT_FALSE(FindObjectOfType<MoveForward>()->isStarted);
    EXPECT_TRUE(input()->BLOCK_INPUT);
}

TEST_F(OctagonTrackTest, NoTapMeansAFallAtTheFirstBendAndTheStraightRunScoresNothing) {
    Load();
    StartRun();
    EXPECT_TRUE(UntilPlayEnds());
    EXPECT_NEAR(BallZ(), 9.2f + 0.2f, 0.05f);  // off the end of platform 4, and the fall's 0.2 s
    // The default of -1 tells a stored 0 from a missing record. With no points there is no
    // continue offer, so the record is written as soon as play ends.
    EXPECT_EQ(Prefs::GetInt("FarrowenLAST_SCORE", -1), 0);
}

// Loads the scene and ends a run at `points` with the ball's own fall: the platform under
// it goes away.
class OctagonTrackEnd : public OctagonTrackTest {
protected:
    void EndRunAt(int points) {
        Load();
        StartRun();
        // Points are written straight into the canvas, so a test can end a run at a chosen count
        // without making the turns.
        canvas()->m_point = points;
        Platform(PlatformUnderBall())->SetActive(false);
        // A failed ASSERT returns from this helper alone, not from the test that called it. Tests
        // that loop over cases therefore check HasFatalFailure after the call.
        ASSERT_TRUE(UntilPlayEnds());
        Frames(1);
    }
};

// An offer needs both three points and a life. Two points fail even with 9 lives, three points
// fail with 0 lives, and a negative count such as -5 is treated like none.
TEST_F(OctagonTrackEnd, FewerThanThreePointsOrNoLifeLeftEndTheRunAtOnceAndStoreItsRecords) {
    struct Case {
        int points;
        int lives;  // -1: "LIFE" absent
    } cases[] = {{0, -1}, {1, 3}, {2, 9}, {3, 0}, {40, 0}, {40, -5}};
    for (const Case& k : cases) {
        // The wallet adds up over runs, so without clearing it the second case would find the pay
        // of the first in "GamePoint".
        Prefs::DeleteAll();
        if (k.lives != -1) Prefs::SetInt("LIFE", k.lives);
        EndRunAt(k.points);
        ASSERT_FALSE(HasFatalFailure());
        const std::string at = std::to_string(k.points) + " points, life " + std::to_string(k.lives);
        EXPECT_FALSE(Active("Canvas/Continue")) << at;
        EXPECT_EQ(Prefs::GetInt("FarrowenLAST_SCORE", -1), 10 * k.points) << at;
        EXPECT_EQ(Prefs::GetInt("GamePoint", 0), 10 * k.points) << at;
        // A missing key has to stay missing: the default number of lives is not written back by a
        // run that ends without a continue.
        EXPECT_EQ(Prefs::HasKey("LIFE"), k.lives != -1) << at;  // not lowered
        ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 1)) << at;
        EXPECT_TRUE(Active("Canvas/Menu/ButtonRestart")) << at;
        EXPECT_TRUE(Active("Canvas/Menu/scoreGameOverParent")) << at;
        EXPECT_EQ(TextOf("Canvas/ScoreGameOverParent/LastScore"), std::to_string(10 * k.points)) << at;
        EXPECT_FALSE(Active("Canvas/Menu/TextStart")) << at;
        EXPECT_FALSE(Active("Canvas/Score")) << at;
    }
}

// Two points score 20. Against a stored 20 that is a tie and leaves the flag at 0, while against a
// stored 10 it is a new best and sets it to 1. A score of 0 does not beat a best of 0.
TEST_F(OctagonTrackEnd, TheBestIsReplacedOnlyWhenStrictlyBeatenAndTheFlagSaysWhich) {
    struct Case {
        int storedBest, points, best, flag;
    } cases[] = {{0, 0, 0, 0}, {20, 2, 20, 0}, {20, 1, 20, 0}, {10, 2, 20, 1}};
    for (const Case& k : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt("FarrowenBEST_SCORE", k.storedBest);
        // The flag starts at the opposite of the expected value, so a run that failed to write it
        // would be caught in both directions.
        Prefs::SetInt(kLastWasBest, 1 - k.flag);
        EndRunAt(k.points);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Prefs::GetInt("FarrowenBEST_SCORE", -1), k.best) << k.storedBest << " " << k.points;
        EXPECT_EQ(Prefs::GetInt(kLastWasBest, -1), k.flag) << k.storedBest << " " << k.points;
        EXPECT_EQ(TextOf("Canvas/ScoreGameOverParent/BestScore"), std::to_string(k.best));
    }
}

TEST_F(OctagonTrackEnd, AHugePointCountShowsAndPaysTheLargestScoreInsteadOfWrapping) {
    // With no lives the continue offer is skipped and the last score is stored without a click.
    Prefs::SetInt("LIFE", 0);
    // Ten times this count is 3000000000, above the 32-bit maximum of 2147483647. Wrapped, it
    // would come out as -1294967296.
    EndRunAt(300000000);
    EXPECT_EQ(Prefs::GetInt("FarrowenLAST_SCORE", 0), 2147483647);
    EXPECT_EQ(Prefs::GetInt("GamePoint", 0), 2147483647);
}

TEST_F(OctagonTrackEnd, AtTheFinalGameOverTapsDoNothingAndTheButtonsRestartOrLeave) {
    // One point is below the three needed for an offer, so this goes straight to the final game
    // over.
    EndRunAt(1);
    ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 1));
    Tap(0.5f, 0.85f);
    Seconds(0.7);
    EXPECT_EQ(MenuAlpha(), 1.0f);  // no fade-out: the touch input is blocked
    EXPECT_FALSE(ball()->isJumping);
    Click("Canvas/Menu/ButtonRestart");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Farrowen");
    EXPECT_EQ(canvas()->m_point, 0);  // a fresh scene
    EXPECT_EQ(MenuAlpha(), 0.0f);

    StartRun();
    Click("Canvas/Menu/ButtonExit");  // live at alpha 0 during play
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(OctagonTrackTest, AContinueCostsALifeAndRestartsFromTheLastCubeWithThePointsKept) {
    Load();
    StartRun();
    Turns(3);
    ASSERT_FALSE(HasFatalFailure());
    // Taken before the ball leaves the track. The failed turn must not replace it, which is
    // checked again once the offer is up.
    Ref<Object> good = ball()->lastGoodCube;
    ASSERT_TRUE(good);
    // Platforms lie 2 units apart along z, so half the position is the platform's number: z 14
    // gives platform 7. Rounding absorbs small float errors.
    const int goodPlatform = int(std::lround(good->transform().Position().z / 2));
    EXPECT_EQ(goodPlatform, PlatformUnderBall());
    TurnOffTheTrack();
    ASSERT_TRUE(UntilPlayEnds());
    Frames(1);

    // The offer, with "LIFE" absent: three lives; the wallet is paid already, the records are not.
    EXPECT_TRUE(Active("Canvas/Continue"));
    EXPECT_EQ(TextOf("Canvas/Continue/ContinueText"), "YOU HAVE 3 LIFE \n\nCONTINUE?");
    EXPECT_EQ(Prefs::GetInt("GamePoint", 0), 30);
    EXPECT_FALSE(Prefs::HasKey("FarrowenLAST_SCORE"));
    EXPECT_FALSE(Active("Canvas/Score"));
    EXPECT_FALSE(Active("Canvas/Menu/TextStart"));
    EXPECT_EQ(ball()->lastGoodCube, good);
    // The offer fades in too, and the test waits for its full alpha before clicking.
    ASSERT_TRUE(Until([&] { return canvas()->continueCanvasGroup->alpha == 1.0f; }, 1));

    Click("Canvas/Continue/ButtonYES");
    Frames(1);
    // The default of three lives less the one spent. The key, missing until now, is created by
    // this purchase.
    EXPECT_EQ(Prefs::GetInt("LIFE", -1), 2);
    auto b = ball();
    EXPECT_FALSE(b->isStarted || b->isJumping || b->isGameOver);
    // It is the carrier that is set back, to 4.99 units before the cube: a cube at z 14 puts it at
    // 9.01. It also takes the face of the cube's platform, so that the ball has ground under it
    // when the run resumes.
    EXPECT_NEAR(carrier().Position().z, good->transform().Position().z - 4.99f, 1e-4f);
    EXPECT_EQ(CarrierFace(), FaceOf(good->Parent()));
    EXPECT_EQ(b->transform().LocalPosition(), b->originalPosition);
    EXPECT_FLOAT_EQ(b->sphere->transform().LocalPosition().y, Player::kRestY);
    EXPECT_FALSE(input()->BLOCK_INPUT);
    EXPECT_TRUE(Active("Canvas/Menu/TextStart"));
    EXPECT_EQ(canvas()->m_point, 3);

    // Back at the start menu: a tap at full alpha resumes with the points kept.
    StartRun();
    EXPECT_TRUE(Active("Canvas/Score"));
    EXPECT_EQ(TextOf("Canvas/Score"), "30");
    Seconds(0.3);
    EXPECT_FALSE(b->isGameOver);  // standing on the last good cube
    Turns(1);
    EXPECT_EQ(canvas()->m_point, 4);
}

TEST_F(OctagonTrackTest, FourPointsThenAContinueThenSixAndNoPaysFortyAndSixtyAndStoresSixty) {
    // A best above anything this run reaches, to show that neither ending lowers it.
    Prefs::SetInt("FarrowenBEST_SCORE", 100);
    Load();
    StartRun();
    Turns(4);
    TurnOffTheTrack();
    ASSERT_TRUE(UntilPlayEnds());
    Frames(1);
    ASSERT_TRUE(Until([&] { return canvas()->continueCanvasGroup->alpha == 1.0f; }, 1));
    Click("Canvas/Continue/ButtonYES");
    StartRun();
    // Points go on from 4, so two turns make 6 and a score of 60.
    Turns(2);
    TurnOffTheTrack();
    ASSERT_TRUE(UntilPlayEnds());
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/Continue/ContinueText"), "YOU HAVE 2 LIFE \n\nCONTINUE?");
    ASSERT_TRUE(Until([&] { return canvas()->continueCanvasGroup->alpha == 1.0f; }, 1));
    Click("Canvas/Continue/ButtonNO");
    Frames(1);
    // Each fall pays the whole score reached so far, not the gain since the continue: 40 at the
    // first and 60 at the second.
    EXPECT_EQ(Prefs::GetInt("GamePoint", 0), 40 + 60);
    EXPECT_EQ(Prefs::GetInt("FarrowenLAST_SCORE", 0), 60);
    EXPECT_EQ(Prefs::GetInt("FarrowenBEST_SCORE", 0), 100);
    // Declining costs nothing, so the count stays where the earlier continue left it.
    EXPECT_EQ(Prefs::GetInt("LIFE", 0), 2);
    EXPECT_FALSE(Active("Canvas/Continue"));
    EXPECT_TRUE(Active("Canvas/Menu/ButtonRestart"));
    EXPECT_FALSE(Active("Canvas/Menu/TextStart"));
    EXPECT_EQ(TextOf("Canvas/ScoreGameOverParent/LastScore"), "60");
    EXPECT_EQ(TextOf("Canvas/ScoreGameOverParent/BestScore"), "100");
    EXPECT_TRUE(input()->BLOCK_INPUT);
}

TEST_F(OctagonTrackTest, RandomTapsDoNotGetFar) {
    // Every turn wants the right half within a window of 0.6 s, and a tap anywhere else
    // turns the ball off the track: tapping at random ends a run within a few points.
    for (int seed = 1; seed <= 5; ++seed) {
        // Without lives a fall is final, so no offer can interrupt the loop.
        Prefs::SetInt("LIFE", 0);
        Load();
        StartRun();
        ASSERT_FALSE(HasFatalFailure());
        Rng rng(seed);
        bool ended = false;
        // The handler holds a reference to a local of this loop pass, so it has to be removed
        // before the pass ends.
        GameManager::OnGameEnded.Add(this, "end", [&] { ended = true; });
        for (int i = 0; i < 200 && !ended; ++i) {
            // Waits between 0.1 and 1.5 s. The run may end during the wait, which is why the flag
            // is tested again before the tap.
            Seconds(0.1 + 1.4 * rng.NextDouble());
            if (!ended) Tap(float(rng.NextDouble()), 0.5f + 0.4f * float(rng.NextDouble()));
        }
        GameManager::OnGameEnded.Remove(this, "end");
        EXPECT_TRUE(ended) << "seed " << seed;
        EXPECT_LT(canvas()->m_point, 5) << "seed " << seed;
    }
}

TEST_F(OctagonTrackTest, WithTheSoundSwitchedOffTheBallIsSilent) {
    // A stored 1 means the sound is off. It is set before the scene loads.
    Prefs::SetInt("GameAudio", 1);
    Load();
    StartRun();
    Turns(1);
    TurnOffTheTrack();
    ASSERT_TRUE(UntilPlayEnds());
    EXPECT_EQ(Sounds("Jump") + Sounds("Fail"), 0);
}

}  // namespace
}  // namespace octagontracktest
