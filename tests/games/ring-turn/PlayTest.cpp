// The run: rings turned by presses on their half, the spawner's pace, catches, the first
// miss and the wallet, the game-over panel and its buttons.
#include "tests/games/ring-turn/RingTurnFixture.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "hub/CommonData.h"

namespace ringturntest {
namespace {

struct ModeCase {
    const char* ringType;
    float step;                     // degrees per turn
    // Must hold one tag for each turn of a full round, so its size times step is 360: 2 x 180, 3 x
    // 120, 4 x 90.
    std::vector<std::string> tops;  // the top segment after 0, 1, 2... turns
};

TEST_F(RingTurnTest, APressTurnsItsHalfsRingOneSegmentInEveryMode) {
    const ModeCase cases[] = {
        {"twoRings", 180, {"Blue", "Red"}},
        {"threeRings", 120, {"Green", "Yellow", "Red"}},
        {"fourRings", 90, {"Blue", "Yellow", "Red", "Green"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.ringType);
        Play(c.ringType, false);
        auto left = Ring(WhichRing::left), right = Ring(WhichRing::right);
        const int n = int(c.tops.size());
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(TopTag(WhichRing::left), c.tops[size_t(k)]) << "after " << k << " turns";
            // The angle accumulates downwards and is not wrapped within the round: with four
            // segments it reads 0, -90, -180, -270 before each press.
            EXPECT_FLOAT_EQ(left->rotate.z, -c.step * float(k));
            PressAtX(200);
        }
        // A whole round of turns brings the ring back to where it started; the other ring
        // never moved.
        EXPECT_EQ(TopTag(WhichRing::left), c.tops[0]);
        // std::remainder maps the angle to -180..180, so a rounding result such as 359.9999 counts
        // as close to 0 just as 0.0001 does.
        EXPECT_NEAR(std::remainder(left->transform().EulerAngles().z, 360.0f), 0.0f, 1e-3);
        EXPECT_FLOAT_EQ(right->rotate.z, 0);
        PressAtX(900);
        EXPECT_EQ(TopTag(WhichRing::right), c.tops[1]);
    }
}

// Calls the static rule directly, without a scene. Both screen edges and the middle are excluded.
// The middle is the whole-number half of the width: for 1081 it is 540, so 540 turns neither ring
// and 540.5 already turns the right one. A half of 540.5 would give left and neither instead.
TEST_F(RingTurnTest, WhichRingAPressTurns) {
    struct Case {
        float x;
        int width;
        bool left, right;
    };
    const Case cases[] = {
        {0, 1080, false, false},     {1, 1080, true, false},        {539.9f, 1080, true, false},
        {540, 1080, false, false},   {540.1f, 1080, false, true},   {1079, 1080, false, true},
        {1080, 1080, false, false},  {540, 1081, false, false},     {540.5f, 1081, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RingController::TurnsRing(WhichRing::left, c.x, c.width), c.left) << c.x << " of " << c.width;
        EXPECT_EQ(RingController::TurnsRing(WhichRing::right, c.x, c.width), c.right) << c.x << " of " << c.width;
    }
}

TEST_F(RingTurnTest, APressOnTheMiddleColumnTurnsNeitherRingButBothPlayTheirSound) {
    Play("fourRings", false);
    PressAtX(540);
    PressAtX(0);
    EXPECT_FLOAT_EQ(Ring(WhichRing::left)->rotate.z, 0);
    EXPECT_FLOAT_EQ(Ring(WhichRing::right)->rotate.z, 0);
    // Two presses, each heard from both rings, make four sounds even though no ring turned.
    EXPECT_EQ(Sounds("Turn"), 4);
}

TEST_F(RingTurnTest, PairsComeEveryFiveOverSpeedSecondsAfterTheScenesFirstGap) {
    Play("twoRings");
    auto sp = Spawner();
    // Read before the wait, because the spawner overwrites time with 5 / speed when the pair
    // appears.
    const float firstGap = sp->time;
    ASSERT_GT(firstGap, 0);
    double t0 = Time::RealTime();
    ASSERT_TRUE(Until([] { return ActiveDots() == 2; }, 5));
    // Two frames of slack at sixty a second, since a pair can only appear on a frame boundary.
    EXPECT_NEAR(Time::RealTime() - t0, firstGap, 2.0 / 60);
    EXPECT_FLOAT_EQ(sp->time, 5 / sp->speed);
    // Both dots start at the spawner's height, over their ring's column.
    for (auto& d : FindObjectsOfType<DotController>()) {
        // A dot may already have fallen for one frame when it is first seen, which is speed / 60
        // units.
        EXPECT_NEAR(d->transform().Position().y, sp->transform().Position().y, sp->speed / 60 + 1e-4);
        // Absolute values let one spawn point stand for both columns, which lie at equal distances
        // on either side of x = 0.
        EXPECT_FLOAT_EQ(std::abs(d->transform().Position().x), std::abs(sp->spawnPos[0]->transform().Position().x));
    }
    // The next gap is the time the first pair set, whatever the speed does meanwhile.
    const float gap = sp->time;
    t0 = Time::RealTime();
    // Changed in the middle of the gap on purpose: the running wait keeps its old length, and only
    // the value set by the second pair, 5 / 7 or about 0.71 seconds, shows the new speed.
    sp->speed = 7;
    ASSERT_TRUE(Until([] { return ActiveDots() == 4; }, 5));
    EXPECT_NEAR(Time::RealTime() - t0, gap, 2.0 / 60);
    EXPECT_FLOAT_EQ(sp->time, 5 / 7.0f);
}

TEST_F(RingTurnTest, FourColourPairsComeEveryFiveThirdsOfASecondAndFallAtThreeUnitsWhateverTheSpeed) {
    Play("fourRings");
    auto sp = Spawner();
    // With the rule of the other modes this speed would give a gap of 5 / 7 and a fall of 7 units
    // a second; the checks below expect neither.
    sp->speed = 7;
    ASSERT_TRUE(Until([] { return ActiveDots() == 2; }, 5));
    EXPECT_EQ(sp->time, 1.6666666f);
    auto dot = FindObjectsOfType<DotController>()[0];
    float y = dot->transform().Position().y;
    Seconds(1);
    EXPECT_NEAR(y - dot->transform().Position().y, 3.0f, 1e-3);
    double t0 = Time::RealTime();
    ASSERT_TRUE(Until([] { return ActiveDots() == 4; }, 5));
    // One second of the gap was already spent measuring the fall, so only about 0.67 seconds are
    // left.
    EXPECT_NEAR(Time::RealTime() - t0, 1.6666666 - 1, 2.0 / 60);
}

// Each rise multiplies the speed by 1.5 and doubles the milestone: 3 becomes 4.5 past 15, then
// 6.75 past 30, and the next step, 10.125, is cut to 8. The milestone goes on doubling at the
// maximum speed, from 60 to 120. Spawning is put off so that no falling dot can score or end the
// run meanwhile.
TEST_F(RingTurnTest, TheSpeedRisesAtEachDoubledMilestoneOncePerFrameUpToItsMaximum) {
    Play("twoRings", false);
    auto sp = Spawner();
    auto gm = Gm();
    sp->speed = 3;
    sp->speedMultiplier = 1.5f;
    sp->maxSpeed = 8;
    ASSERT_FLOAT_EQ(sp->speedIncreaseMilestone, 15);
    EXPECT_FLOAT_EQ(sp->speedMileStoneCount, 15);
    gm->currentScore = 15;  // not past it yet
    Frames(1);
    EXPECT_FLOAT_EQ(sp->speed, 3);
    gm->currentScore = 16;
    Frames(1);
    EXPECT_FLOAT_EQ(sp->speed, 4.5f);
    EXPECT_FLOAT_EQ(sp->speedMileStoneCount, 30);
    EXPECT_FLOAT_EQ(sp->speedIncreaseMilestone, 30);
    gm->currentScore = 1000;  // far past several milestones: one rise a frame
    Frames(1);
    EXPECT_FLOAT_EQ(sp->speed, 6.75f);
    EXPECT_FLOAT_EQ(sp->speedMileStoneCount, 60);
    Frames(1);
    EXPECT_FLOAT_EQ(sp->speed, 8) << "held at the maximum";
    EXPECT_FLOAT_EQ(sp->speedMileStoneCount, 120);
    // The score of 1000 is still past the milestone of 120, so the ended run is the only thing
    // that holds the rise back here.
    gm->isGameOver = true;
    Frames(3);
    EXPECT_FLOAT_EQ(sp->speedMileStoneCount, 120) << "no rise once the run is over";
}

TEST_F(RingTurnTest, ASpeedThatIsNotAboveZeroIsReplacedByOne) {
    // Play() would run a frame before the speed could be changed, so the scene is loaded directly
    // and the zero is in place for the spawner's first frame. The gap is 5 / speed, which has no
    // usable value at zero; with the replacement speed of 1 it is 5 seconds.
    LoadScene("PlayTessmoor", 0);
    Spawner()->speed = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(Spawner()->speed, 1);
    EXPECT_TRUE(Logged("is not above 0"));
    ASSERT_TRUE(Until([] { return ActiveDots() == 2; }, 5));
    EXPECT_FLOAT_EQ(Spawner()->time, 5);
}

// Follows one run from catches to the miss and beyond. Both rings start with blue on top, so blue
// on the left scores at once, while red on the right needs a turn first. The wallet starts at 100
// and receives the final score of 6 at the miss, which gives 106.
TEST_F(RingTurnTest, ACatchScoresThreeAndTheFirstMissPaysTheWalletOnceAndEndsTheRun) {
    Prefs::SetInt("GamePoint", 100);
    Play("twoRings", false);
    auto gm = Gm();
    auto dot = Drop(WhichDot::blue, WhichRing::left);
    ASSERT_TRUE(Until([&] { return !dot->object().ActiveSelf(); }, 2));
    Frames(1);
    EXPECT_EQ(gm->currentScore, 3);
    EXPECT_EQ(Sounds("Score"), 1);
    EXPECT_EQ(ReadRecord()->hiScoreSimple, 3) << "the best is written as soon as it rises";
    // Dropped from twice the default height, which leaves time for the press to turn the ring
    // before the dot arrives.
    dot = Drop(WhichDot::red, WhichRing::right, 1.0f);
    PressAtX(900);  // the right ring now shows red on top
    ASSERT_TRUE(Until([&] { return !dot->object().ActiveSelf(); }, 2));
    Frames(1);
    EXPECT_EQ(gm->currentScore, 6);
    EXPECT_EQ(ReadRecord()->hiScoreSimple, 6);
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 100) << "nothing is paid before the miss";

    // The left ring was not pressed in this run and still has blue on top, so a red dot there is a
    // miss.
    dot = Drop(WhichDot::red, WhichRing::left);
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 2));
    EXPECT_FALSE(dot->object().ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 106);
    EXPECT_TRUE(FindObjectByName("ExplosionRed")) << "the miss bursts";
    Frames(2);
    EXPECT_EQ(Sounds("GameOver"), 1);

    // The dots stand still now; one that meets a wrong segment only bursts and goes.
    auto frozen = Drop(WhichDot::blue, WhichRing::right, 2.0f);
    Vec3 at = frozen->transform().Position();
    Seconds(0.5);
    EXPECT_EQ(frozen->transform().Position(), at);
    // Dots no longer fall, so this one has to start 0.3 below the segment's top, already touching
    // it. The right ring shows red since its turn, which makes blue wrong.
    auto late = Drop(WhichDot::blue, WhichRing::right, -0.3f);
    ASSERT_TRUE(Until([&] { return !late->object().ActiveSelf(); }, 1));
    Frames(2);
    // A second payment of the 6 points would show as 112.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 106);
    EXPECT_EQ(Sounds("GameOver"), 1);
}

// Both dots start at the same height over rings with blue on top, so they land in one frame. The
// score goes from 9 to 12, not to 15: catches within a frame are not added up.
TEST_F(RingTurnTest, APairCaughtInTheSameFrameRaisesTheScoreByThreeTogether) {
    Play("twoRings", false);
    Gm()->currentScore = 9;
    Frames(1);
    auto a = Drop(WhichDot::blue, WhichRing::left);
    auto b = Drop(WhichDot::blue, WhichRing::right);
    ASSERT_TRUE(Until([&] { return !a->object().ActiveSelf() && !b->object().ActiveSelf(); }, 2));
    EXPECT_EQ(Gm()->currentScore, 12);
}

TEST_F(RingTurnTest, APoolWhoseDotsAreAllInUseGrowsByOne) {
    Play("threeRings", false);
    auto pool = ObjectPoolerScript::instance;
    ASSERT_EQ(pool->DotsGreen.size(), size_t(pool->dotPoolAmounts));
    EXPECT_EQ(pool->DotsBlue.size(), size_t(pool->dotPoolAmounts));
    std::vector<Ref<Object>> used;
    for (int k = 0; k < pool->dotPoolAmounts; ++k) {
        used.push_back(pool->GetDotsGreen());
        // Taking a dot does not reserve it; being active is what marks it as used. Without this
        // line the pool could hand out the same dot on each pass and would not need to grow.
        used.back()->SetActive(true);
    }
    Ref<Object> extra = pool->GetDotsGreen();
    EXPECT_EQ(pool->DotsGreen.size(), size_t(pool->dotPoolAmounts + 1));
    EXPECT_FALSE(extra->ActiveSelf());
    // The extra dot was not activated either, so two dots are free now. Getting this one back
    // shows that the earlier one in the pool is preferred. The index needs a pool of at least two.
    used[1]->SetActive(false);
    EXPECT_EQ(pool->GetDotsGreen().Get(), used[1].Get()) << "a deactivated dot is free again";
}

TEST_F(RingTurnTest, TheGameOverPanelSlidesInWithTheScoreAndTheModesBestAfterTheMiss) {
    // Only the middle best is set, the one that belongs to threeRings. The score of 5 stays below
    // it, so the panel has to show 8.
    WriteRecord(Record(false, true, 0, 8, 0));
    Play("threeRings", false);
    auto gm = Gm();
    auto panel = FindObjectOfType<InGameGUI>()->gameOverPanel;
    gm->currentScore = 5;
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/Score"), "5");
    Drop(WhichDot::red, WhichRing::left);  // the top is green
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 2));
    Frames(1);
    EXPECT_FALSE(Active("BackgroundMusic"));
    // The two waits bracket the panel's delay: still hidden about half a second after the miss,
    // sliding in by about 0.65 seconds.
    Seconds(0.5);
    EXPECT_EQ(panel->GetCurrentAnimatorStateInfo().name, "Hidden");
    Seconds(0.15);
    EXPECT_EQ(panel->GetCurrentAnimatorStateInfo().name, "slideIn");
    EXPECT_EQ(TextOf("Canvas/GameOverPanel/Card/Score"), "SCORE:5");
    EXPECT_EQ(TextOf("Canvas/GameOverPanel/Card/Best"), "BEST:8");
    Seconds(1);
    Click("Canvas/GameOverPanel/Card/Rate");
    EXPECT_EQ(Events("url"), 1);

    Click("Canvas/GameOverPanel/Card/Retry");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "PlayTessmoor");
    // The same manager reference is read after the reload: the score and the ended flag are reset,
    // but the mode is kept so that the retry plays the same rings.
    EXPECT_EQ(gm->currentScore, 0);
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(gm->ringType, "threeRings");
    EXPECT_TRUE(Active("BackgroundMusic"));
}

// A score of 60 would beat each stored best of 50, so a record left unchanged shows that an empty
// mode name writes to none of them. The panel still shows the score, with an empty best text.
TEST_F(RingTurnTest, HomeEndsTheRunAndAnUnknownModeKeepsTheBestsAndTheBestTextAlone) {
    WriteRecord(Record(false, true, 50, 50, 50));
    Play("", false);
    auto gm = Gm();
    EXPECT_EQ(Ring(WhichRing::left)->numOfColors, NumberOfColors::two) << "the scene's own ring pair";
    gm->currentScore = 60;
    // Starts inside the segment, so the miss comes without a fall.
    Drop(WhichDot::red, WhichRing::left, -0.3f);
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 2));
    Seconds(1.5);
    EXPECT_EQ(TextOf("Canvas/GameOverPanel/Card/Score"), "SCORE:60");
    EXPECT_EQ(TextOf("Canvas/GameOverPanel/Card/Best"), "");
    EXPECT_EQ(gm->hiScoreSimple, 50);
    EXPECT_EQ(*ReadRecord(), Record(false, true, 50, 50, 50));
    Click("Canvas/GameOverPanel/Card/Home");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "TitleTessmoor");
    EXPECT_EQ(gm->currentScore, 0);
    EXPECT_FALSE(gm->isGameOver);
}

// Random presses do not keep a run going: in every mode it ends at a miss.
TEST_F(RingTurnTest, RandomPressesLoseEveryMode) {
    for (const char* mode : {"twoRings", "threeRings", "fourRings"}) {
        Play(mode);
        // A fixed seed, created anew for each mode, makes the run repeatable and gives the modes
        // the same sequence of presses and pauses.
        Rng rng(11);
        bool over = false;
        for (int k = 0; k < 400 && !over; ++k) {
            PressAtX(float(rng.Next(1, 1080)));
            Frames(rng.Next(5, 30));
            over = Gm()->isGameOver;
        }
        EXPECT_TRUE(over) << mode;
        EXPECT_LT(Gm()->currentScore, 60) << mode;
        // The manager's state carries over to the next scene load, so without this reset the next
        // mode would begin as a finished run and pass at once.
        Gm()->isGameOver = false;
        Gm()->currentScore = 0;
    }
}

}  // namespace
}  // namespace ringturntest
