// The dot pair, the catch test and the targets, on the real scene.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "tests/games/orbit-timing/OrbitTimingFixture.h"

namespace orbittimingtest {
namespace {

// Direction of a vector in degrees, counter-clockwise from the x axis, between -180 and 180.
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180 / 3.14159265f; }
// Signed shortest turn between two directions, positive when counter-clockwise. From 170 to -170
// the sum is 200, and taking off 180 leaves 20 rather than -340. Adding 540 keeps the argument of
// fmod positive for angles from AngleOf, since they differ by at most 360.
float Turn(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180;
    return d;
}

TEST_F(OrbitTimingTest, TheFirstTargetLiesOnTheOrbitBeforePlayAndThePairTurnsCounterClockwise) {
    Load();
    EXPECT_EQ(gm->State, GameManager::GameState::Menu);
    ASSERT_TRUE(spawner->CurrentDot) << "the first target is placed when the scene starts";
    const float orbit = glm::length(OrbitingAt() - PivotAt());
    EXPECT_NEAR(glm::length(TargetAt() - PivotAt()), orbit, 1e-3f);
    EXPECT_GT(glm::length(OrbitingAt() - TargetAt()), 0.6f) << "a press at once finds no target";

    // 150 degrees a second in the menu already: 2.5 a frame, counter-clockwise.
    const float before = AngleOf(OrbitingAt() - PivotAt());
    // Six frames of 2.5 degrees make the 15 expected below.
    Frames(6);
    EXPECT_NEAR(Turn(before, AngleOf(OrbitingAt() - PivotAt())), 15.0f, 0.05f);
    EXPECT_NEAR(glm::length(OrbitingAt() - PivotAt()), orbit, 1e-3f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(OrbitTimingTest, TheSpeedFollowsThePointsByStrictThresholds) {
    Load();
    // Ascending, as a run's points go (below the first threshold the speed stays).
    const struct {
        int points;
        float speed;
    } cases[] = {{0, 150}, {75, 150}, {76, 180}, {150, 180}, {151, 230}, {250, 230}, {251, 260}, {400, 260}, {401, 300}};
    // The pairs sit on both sides of a threshold: 75 points still run at 150 and 76 at 180. The
    // frame after each change is needed for the dots to take up the new count.
    for (const auto& c : cases) {
        gm->Point = c.points;
        Frames(1);
        EXPECT_EQ(dots->speed, c.speed) << c.points << " points";
    }
}

TEST_F(OrbitTimingTest, ACatchSwapsThePivotScoresAndPlacesTheNextTargetOnTheOrbit) {
    StartRun();
    const float orbit = glm::length(OrbitingAt() - PivotAt());
    // Measured from the pivot of the moment. After a catch the pivot is the other dot, so the next
    // direction is taken from there and compared with this one.
    float lastDirection = AngleOf(TargetAt() - PivotAt());
    for (int hit = 1; hit <= 6; ++hit) {
        const auto caught = spawner->CurrentDot;
        // Read before the press, because the catch swaps the roles and Orbiting() then returns the
        // other dot.
        const auto catcher = dots->Orbiting();
        ASSERT_TRUE(CatchOrdinary()) << "hit " << hit;
        EXPECT_EQ(gm->Point, hit);
        EXPECT_EQ(dots->rotateAroundThis, catcher) << "the catching dot becomes the pivot";
        EXPECT_EQ(dots->usingDotID, catcher == dots->DotID1 ? 1 : 2);
        EXPECT_EQ(spawner->OldDot, caught);
        ASSERT_TRUE(spawner->CurrentDot);
        EXPECT_NE(spawner->CurrentDot, caught);
        // One orbit from the new pivot, at most maxAngle off the last target's direction.
        EXPECT_NEAR(glm::length(TargetAt() - PivotAt()), orbit, 2e-3f);
        const float direction = AngleOf(TargetAt() - PivotAt());
        // Turn keeps the comparison right across the seam at 180 degrees, where plain subtraction
        // could give nearly 360.
        EXPECT_LE(std::fabs(Turn(lastDirection, direction)), 45.0f + 1e-3f);
        lastDirection = direction;
    }
    EXPECT_EQ(gm->State, GameManager::GameState::Playing);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(OrbitTimingTest, APerfectCatchIsOneWithinPerfectDistanceItsEdgeIncluded) {
    StartRun();
    // The target set just off the orbiting dot, the catch called as the press would.
    auto target = spawner->CurrentDot;
    // The offset is about 0.092 long. No frame runs in the loop below, so the dots do not turn and
    // the distance holds for both cases.
    target->transform().SetPosition(dots->Orbiting()->transform().Position() + Vec3(0.06f, 0.07f, 0));
    auto collider = target->GetComponent<Collider2D>();
    const float d = glm::length(OrbitingAt() - TargetAt());
    // The first limit equals the distance exactly and earns 2 points. The second is the next
    // smaller float, so the same catch falls just outside it and earns 1.
    const struct {
        float perfectDistance;
        int points;
    } cases[] = {{d, 2}, {std::nextafter(d, 0.0f), 1}};
    for (const auto& c : cases) {
        dots->PerfectDistance = c.perfectDistance;
        const int before = gm->Point;
        // The catching dot is the one that is not the pivot, so its number is the opposite of
        // usingDotID.
        const int id = dots->usingDotID == 1 ? 2 : 1;
        // Each case catches from the same place: back to the dot that orbited.
        dots->CatchedTarget(collider, id);
        EXPECT_EQ(gm->Point - before, c.points) << "perfect distance " << c.perfectDistance;
        // Undoes the swap made by the catch, puts the old target back as current and clears the
        // combo, so the second case differs from the first in its limit alone.
        dots->rotateAroundThis = id == 1 ? dots->DotID2 : dots->DotID1;
        dots->usingDotID = id == 1 ? 2 : 1;
        spawner->CurrentDot = target;
        spawner->perfectCombo = 0;
    }
}

TEST_F(OrbitTimingTest, APressOverNothingEndsTheRunAndThePairStops) {
    StartRun();
    ASSERT_TRUE(PressWhen([](float d) { return d > 1.0f; }));
    EXPECT_TRUE(dots->isGameOver);
    EXPECT_EQ(gm->State, GameManager::GameState::Dead);
    EXPECT_TRUE(Active("Canvas/Gameover"));
    EXPECT_EQ(Sounds("Fail"), 1);
    const Vec2 at = OrbitingAt();
    Frames(30);
    // One more press after the end, to show that it neither moves the pair nor plays the fail
    // sound again.
    Key(engine::Key::Space);
    EXPECT_EQ(OrbitingAt(), at) << "no more turning";
    EXPECT_EQ(Sounds("Fail"), 1) << "nor presses";
}

TEST_F(OrbitTimingTest, APressInTheFirstFrameOfARestartedRunEndsIt) {
    GlobalValue::isRestart = true;
    // Queued before loading so that the key is already down in the scene's first frame. The
    // restart flag skips the menu, which would otherwise ignore the press.
    Input::QueueKey(engine::Key::Space, true);
    Load();
    Input::QueueKey(engine::Key::Space, false);
    EXPECT_EQ(gm->State, GameManager::GameState::Dead);
    EXPECT_EQ(gm->Point, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(OrbitTimingTest, PressesAreNotReadOnTheMenuOrWhilePausedOrOnTheControls) {
    Load();
    Key(engine::Key::Space);
    Tap(0.5f, 0.5f);
    EXPECT_EQ(gm->State, GameManager::GameState::Menu);
    EXPECT_FALSE(dots->isGameOver);

    Click(kPlay);
    Click(kPause);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FALSE(Active("Canvas/GUI"));
    EXPECT_TRUE(Active("Canvas/Pausemenu"));
    // Taken while paused: with the time scale at 0, neither the presses nor the ten frames that
    // follow may move the dot.
    const Vec2 at = OrbitingAt();
    Key(engine::Key::Space);
    Tap(0.5f, 0.8f);
    Frames(10);
    EXPECT_EQ(OrbitingAt(), at) << "the orbit stops while paused";
    Click(kResume);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Active("Canvas/GUI"));
    EXPECT_FALSE(Active("Canvas/Pausemenu"));
    // Pausing and resuming again from the button in play.
    Click(kPause);
    Click(kResume);
    EXPECT_EQ(gm->State, GameManager::GameState::Playing) << "no press on the controls was a miss";
    EXPECT_FALSE(dots->isGameOver);
    // A tap on the field still counts.
    Frames(1);
    ASSERT_TRUE(PressWhen([](float d) { return d > 1.0f; }));
    EXPECT_EQ(gm->State, GameManager::GameState::Dead);
}

TEST_F(OrbitTimingTest, ATapOnTheFieldCatchesLikeAKey) {
    StartRun();
    // At 150 degrees a second a full round takes 144 frames, so 600 frames give the dot about four
    // passes over the target.
    for (int i = 0; i < 600 && NextDistance() >= 0.4f; ++i) Frames(1);
    Tap(0.5f, 0.6f);
    // At least one, since the tap may land close enough to the centre to count as perfect and earn
    // 2.
    EXPECT_GE(gm->Point, 1);
    EXPECT_EQ(gm->State, GameManager::GameState::Playing);
}

TEST_F(OrbitTimingTest, TheTargetHiddenLosesItsColliderAndGoesAfterASecond) {
    StartRun();
    const auto first = spawner->CurrentDot;
    ASSERT_TRUE(CatchOrdinary());
    // The first catch leaves a dot standing on the first target as pivot. The second makes the
    // other dot the pivot, so the one on the first target starts to orbit from there, and that
    // target is hidden.
    ASSERT_TRUE(CatchOrdinary());
    // The dot now orbiting sits on the first target: hidden, it catches nothing.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->GetComponent<Collider2D>()->Enabled());
    EXPECT_TRUE(spawner->OldDot->GetComponent<Collider2D>()->Enabled());
    Key(engine::Key::Space);
    EXPECT_EQ(gm->State, GameManager::GameState::Dead) << "a quick second press over the fading target misses";
    EXPECT_EQ(gm->Point, 2);
    // 0.8 s and then 0.3 s fall on either side of the one-second removal. The reference turns
    // false once the object is gone.
    Seconds(0.8);
    EXPECT_TRUE(first);
    Seconds(0.3);
    EXPECT_FALSE(first) << "removed a second after it was hidden";
}

TEST_F(OrbitTimingTest, APerfectCatchCarriesItsEffectWhichFadesWithItsTarget) {
    StartRun();
    const auto caught = spawner->CurrentDot;
    ASSERT_TRUE(CatchPerfect());
    ASSERT_EQ(caught->ChildCount(), 1) << "the perfect effect under the caught target";
    auto fx = caught->Child(0);
    // A target is hidden at the catch after its own, so this second catch starts the fade of both
    // the caught target and the effect under it.
    ASSERT_TRUE(CatchOrdinary());
    ASSERT_TRUE(caught);
    EXPECT_EQ(fx->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Hide"), true);
    EXPECT_TRUE(caught->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    Seconds(1.1);
    EXPECT_FALSE(fx);
    EXPECT_FALSE(caught);
}

TEST_F(OrbitTimingTest, AHiddenTargetWhoseChildHasNoAnimatorIsStillRemoved) {
    StartRun();
    const auto first = spawner->CurrentDot;
    // A child without an Animator must not stop the hiding. It goes away together with its parent.
    auto plain = Object::Create("Plain", first);
    ASSERT_TRUE(CatchOrdinary());
    ASSERT_TRUE(CatchOrdinary());
    EXPECT_EQ(Errors(), 0);
    Seconds(1.1);
    EXPECT_FALSE(plain);
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace orbittimingtest
