// The craft: a tap reverses it, a hold past 0.2 s boosts it (and its move sound), the
// turn eases toward the boost, the engine glow moves to the trailing side, and a press
// over the pause button is the button's.
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

class Craft : public PlanetGuardTest {
protected:
    // Degrees the craft turns counter-clockwise over `frames` frames.
    float Turn(int frames) {
        const float a = CraftAngle();
        Frames(frames);
        float d = CraftAngle() - a;
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return d;
    }
    static constexpr float kStep = 1.0f / 60;
};

TEST_F(Craft, ATapReversesTheCraftAndAHoldPastAFifthOfASecondBoostsIt) {
    StartQuietRun();
    ASSERT_TRUE(craft->rotateToRight);
    EXPECT_NEAR(Turn(10), -craft->Speed * 10 * kStep, 0.01f) << "clockwise at its normal speed";
    const float flame = craft->TrailRect->AnchoredPosition().x;
    EXPECT_LT(flame, 0) << "the glow trails on the left";

    Tap(0.5f, 0.6f);
    EXPECT_FALSE(craft->rotateToRight);
    EXPECT_FALSE(craft->isPushBost);
    EXPECT_FLOAT_EQ(craft->TrailRect->AnchoredPosition().x, -flame);
    EXPECT_NEAR(Turn(10), craft->Speed * 10 * kStep, 0.01f) << "counter-clockwise, no boost";

    // Held: the normal speed up to 0.2 s, then the boost, eased in.
    Press(0.5f, 0.6f);
    EXPECT_TRUE(craft->rotateToRight);
    Frames(10);
    EXPECT_FALSE(craft->isPushBost);
    EXPECT_FLOAT_EQ(craft->currentSpeed, craft->Speed);
    Frames(3);
    EXPECT_TRUE(craft->isPushBost);
    float last = craft->currentSpeed;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const float expected = Lerp(last, craft->SpeedBoost, kStep * 8);
        EXPECT_NEAR(craft->currentSpeed, expected, 1e-3f);
        last = craft->currentSpeed;
    }
    EXPECT_GT(craft->currentSpeed, craft->SpeedBoost - 10);

    // Let go: each frame the speed starts from the normal one and takes one eased step
    // toward the boost, until the next touch.
    Release();
    const float eased = Lerp(craft->Speed, craft->SpeedBoost, kStep * 8);
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_NEAR(craft->currentSpeed, eased, 1e-3f);
    }
    EXPECT_NEAR(Turn(1), -eased * kStep, 1e-2f);
    Tap(0.5f, 0.6f);
    EXPECT_FALSE(craft->isPushBost);
    EXPECT_FLOAT_EQ(craft->currentSpeed, craft->Speed);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Craft, TheMoveSoundPlaysOnEachTurnWhileTheSoundIsOnAndIsLoudOnlyWhileBoosting) {
    StartQuietRun();
    auto source = craft->Source;
    ASSERT_TRUE(source);
    EXPECT_EQ(source->ClipName(), "Move");
    Seconds(1);
    const float quiet = source->Volume();
    EXPECT_LT(quiet, 0.5f) << "fading from the start";
    Tap(0.5f, 0.6f);
    EXPECT_EQ(Sounds("Move"), 1);
    EXPECT_LE(source->Volume(), quiet) << "a tap does not raise it";
    Press(0.5f, 0.6f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(source->Volume(), Lerp(1, 0, kStep)) << "full while boosting, then one fading step";
    Release();
    Seconds(1);
    EXPECT_LT(source->Volume(), 0.5f);
    EXPECT_EQ(Sounds("Move"), 2);

    // With the sound off no turn plays it.
    gm->SwitchAudio();
    Tap(0.5f, 0.6f);
    Tap(0.5f, 0.6f);
    EXPECT_EQ(Sounds("Move"), 2);
}

TEST_F(Craft, APressOnThePauseButtonIsTheButtonsAndNotATurn) {
    StartQuietRun();
    const bool right = craft->rotateToRight;
    Move(0.2f, 0.5f);
    Click(kPause);  // the pointer moves over it, then presses
    EXPECT_TRUE(craft->overPause);
    EXPECT_TRUE(time->isPause());
    EXPECT_EQ(craft->rotateToRight, right);
    // The pause panel's dim covers the button; its resume is the way on.
    Click("Pause/PausePanel/Content/Card/Resume");
    EXPECT_FALSE(time->isPause());
    EXPECT_FALSE(craft->overPause) << "the pointer left the button";
    EXPECT_EQ(craft->rotateToRight, right);
    Tap(0.5f, 0.85f);
    EXPECT_NE(craft->rotateToRight, right);
}

}  // namespace
}  // namespace planetguardtest
