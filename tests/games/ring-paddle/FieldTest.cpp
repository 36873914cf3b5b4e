// The ball, the paddle and the colour changer.
#include "tests/games/ring-paddle/RingPaddleFixture.h"

namespace ringpaddletest {
namespace {

TEST_F(RingPaddleTest, TheReturnReflectsThePositionOnThePaddleShiftedAndPulledInward) {
    struct Case { Vec2 p, up; float r, speed; Vec2 want; };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        // r = 0: the reflection of the position direction times the speed, minus its unit vector.
        {{0, -4}, {0, 1}, 0, 3.3f, {0, 4.3f}},
        {{3, -3}, {0, 1}, 0, 3.3f, {3.3f * s - s, 3.3f * s + s}},
        {{0, -4}, {s, s}, 0, 2, {2, 1}},  // a paddle turned 45 degrees: D = (1, 0)
        // r = 0.5: s = (0, 1), A = unit(0, -4.5), D = unit(reflect((0, -5))) = (0, 1).
        {{0, -4}, {0, 1}, 0.5f, 3.3f, {0.5f, 0.5f + 3.3f + 1}},
        // r = -0.5 at the side: A = unit(4, 0.5), D = unit(reflect((4, 1), (-1, 0))) = unit(-4, 1).
        {{4, 0}, {-1, 0}, -0.5f, 2,
         {-0.5f + 2 * -4 / std::sqrt(17.0f) - 4 / std::sqrt(16.25f), -0.5f + 2 / std::sqrt(17.0f) - 0.5f / std::sqrt(16.25f)}},
        // The zero vector stays zero: a ball at the centre with r = 0 leaves along (0, 0) plus nothing.
        {{0, 0}, {0, 1}, 0, 3.3f, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 v = qv_Ball::ReturnVelocity(c.p, c.up, c.r, c.speed);
        EXPECT_NEAR(v.x, c.want.x, 1e-4) << c.p.x << "," << c.p.y << " r " << c.r;
        EXPECT_NEAR(v.y, c.want.y, 1e-4) << c.p.x << "," << c.p.y << " r " << c.r;
    }
}

TEST_F(RingPaddleTest, TheBallReturnsOnceOffTheRealPaddleWithTheCurrentSpeed) {
    StartRun();
    ASSERT_TRUE(Until([&] { return gm->CurrentScore > 0; }, 3));
    EXPECT_EQ(gm->CurrentScore, 3) << "one return per touch, though the paddle has several colliders";
    EXPECT_GT(ball->velocity.y, 3.3f);
    EXPECT_LE(std::abs(ball->velocity.x), 0.5f + 1e-4f) << "straight back up, shifted by at most the range";
    EXPECT_EQ(Sounds("Bounce"), 1);
    EXPECT_TRUE(Find("BounceBurst")) << "a burst at the return";
    Seconds(2.1);
    EXPECT_FALSE(Find("BounceBurst")) << "gone after 2 s";
}

TEST_F(RingPaddleTest, ThePaddleTurnsWhileAButtonIsHeldAndStopsOnRelease) {
    StartRun();
    ball->velocity = {0, 0};  // the run goes on while the paddle is looked at
    const Vec3 left = ScreenCentre(kLeft), right = ScreenCentre(kRight);
    Press(left.x, left.y);
    Seconds(1);
    const float a = PaddleAngle();
    EXPECT_NEAR(a, 75, 3) << "counter-clockwise at 75 degrees a second";
    Release();
    Seconds(0.5);
    EXPECT_NEAR(PaddleAngle(), a, 1.5) << "stops on release";

    // The finger slides off the button before it lets go: the button still hears the up.
    Press(right.x, right.y);
    Move(0.5f, 0.5f);
    Seconds(0.5);
    Release();
    const float b = PaddleAngle();
    EXPECT_LT(b, a - 30) << "clockwise";
    Seconds(0.5);
    EXPECT_NEAR(PaddleAngle(), b, 1.5);
    EXPECT_EQ(paddle->horizontal, 0);
}

TEST_F(RingPaddleTest, ThePaddleStaysStillOutsideARun) {
    Load();
    paddle->SetButton(true);
    Seconds(1);
    EXPECT_NEAR(PaddleAngle(), 0, 1e-3);
}

TEST_F(RingPaddleTest, APlayerWhoFollowsTheBallKeepsItInPlayPastTheFirstSpeedStep) {
    StartRun();
    bool stepped = false;
    Until([&] {
        Steer();
        if (gm->BallSpeed > 3.3f) stepped = true;
        return (stepped && gm->CurrentScore >= 18) || Active(kGameOver);
    }, 60);
    LetGo();
    EXPECT_TRUE(stepped) << "score " << gm->CurrentScore;
    EXPECT_GE(gm->CurrentScore, 18);
}

TEST_F(RingPaddleTest, TheFirstChangeFadesInFromTransparentBlackOver201Frames) {
    Load();
    auto text = gm->ScoreText;
    auto bg = changer->Background;
    Click(kPlay);  // the click's frame runs the first step
    const Color target = changer->ColorPalette[size_t(changer->CurrentColorID)];
    EXPECT_NE(changer->CurrentColorID, 0) << "another colour than the first";
    EXPECT_NEAR(bg->color.a, target.a * 0.005f, 1e-4) << "from transparent";
    EXPECT_NEAR(text->color.r, target.r * 0.005f, 1e-4);
    // One blend a frame from the click's frame on: the 201st passes a fraction of 1, and the
    // routine ends at its next resume.
    Frames(200);
    EXPECT_EQ(changer->Fades, 1);
    Frames(1);
    EXPECT_EQ(changer->Fades, 0);
    EXPECT_EQ(changer->CurrentColor, target);
    EXPECT_NEAR(bg->color.g, target.g, 1e-3);
}

TEST_F(RingPaddleTest, ATwoColourPaletteAlternatesAndAnEmptyOneChangesNothing) {
    Load();
    changer->ColorPalette = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    int last = changer->CurrentColorID;
    for (int i = 0; i < 6; ++i) {
        changer->GetDifferentColor();
        EXPECT_NE(changer->CurrentColorID, last);
        last = changer->CurrentColorID;
    }

    changer->ColorPalette.clear();
    const Color before = changer->Background->color;
    changer->ChangeColor();
    Frames(5);
    EXPECT_EQ(changer->Fades, 0);
    EXPECT_EQ(changer->Background->color, before);
    EXPECT_TRUE(Logged("palette is empty"));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace ringpaddletest
