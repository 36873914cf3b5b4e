// The camera: the ring follow, the free follow past a view edge, the background cycle
// and the crash shake.
#include "tests/games/arrow-climber/ArrowClimberFixture.h"

#include <set>

namespace arrowclimbertest {
namespace {

// Measures camera motion and background colour frame by frame against values worked out by hand in
// the tests. CameraY is read before and after a step of frames, so the tests check the size of a
// move as well as its end. Fixture steps bring the arrow to a ring, into flight or to a crash, and
// the controller's public fields supply the expected speed, offset and shake. The colour test
// drives the ChangeColor routine itself, once per random seed.
float CameraY() { return Camera::Main()->transform().Position().y; }

TEST_F(ArrowClimberTest, TheCameraFollowsTheHeldRingAndTheArrowOnlyOncePastAnEdge) {
    LoadAndPlay();
    ASSERT_TRUE(Until([] { return bool(arrow()->circle); }, 1));
    auto cc = cameraController();
    const float target = arrow()->circle->transform().Position().y + cc->offset;
    float y = CameraY();
    Frames(1);
    // One frame is 1/60 s here, so the camera covers cameraMovingSpeed / 60 of the remaining
    // distance. The step shrinks as the gap closes, hence the later wait for a difference under
    // 0.01 instead of equality.
    EXPECT_NEAR(CameraY(), y + (target - y) * cc->cameraMovingSpeed / 60, 1e-4);
    EXPECT_TRUE(Until([&] { return std::abs(CameraY() - target) < 0.01f; }, 6));
    EXPECT_EQ(camera()->transform().Position().x, 0);
    EXPECT_EQ(camera()->transform().Position().z, -10);

    // Flying inside the view: the camera stays.
    Fly({8, CameraY()}, {0, 10});
    y = CameraY();
    Frames(10);
    EXPECT_EQ(CameraY(), y);

    // Past an edge it closes on the arrow by 6 x the frame time of the distance...
    arrow()->rb->SetVelocity({0, 0});
    arrow()->outOfBorder = true;
    const float arrowY = ArrowPos().y;
    Frames(1);
    EXPECT_NEAR(CameraY(), y + (arrowY - y) * 6 / 60, 1e-4);
    // ...and a frame longer than a sixth of a second takes it all the way.
    Time::SetTimeScale(11);
    // A frame now lasts 11/60 s, and 6 x 11/60 = 1.1, more than the whole distance. The share has
    // to stop at 1, or the camera would overshoot the arrow by a tenth of the gap.
    Frames(1);
    EXPECT_NEAR(CameraY(), arrowY, 1e-4);
}

TEST_F(ArrowClimberTest, TheBackgroundStartsOnOneOfTheFirstEightColoursAndVisitsAllNineInOrder) {
    Load();
    auto cc = cameraController();
    const auto colors = CameraController::BackgroundColors();
    auto nearest = [&] {
        const Color c = camera()->backgroundColor;
        int best = 0;
        float bestD = 1e9f;
        for (int i = 0; i < 9; ++i) {
            const Color d = c - colors[size_t(i)];
            const float dist = d.r * d.r + d.g * d.g + d.b * d.b;
            if (dist < bestD) bestD = dist, best = i;
        }
        return best;
    };
    std::set<int> firsts;
    for (int seed = 0; seed < 40; ++seed) {
        // The running routine is stopped first, since two of them would write the same background.
        // The first colour is read straight after the start, with no frame in between.
        StopRoutine(cc.Get(), "ChangeColor");
        SeedGlobalRandom(seed);
        StartRoutine(cc.Get(), cc->ChangeColor(colors), "ChangeColor");
        firsts.insert(nearest());
    }
    EXPECT_GT(firsts.size(), 4u);
    EXPECT_LT(*firsts.rbegin(), 8) << "the ninth colour never comes first";

    int shown = nearest();
    for (int step = 1; step <= 9; ++step) {
        Seconds(10.05);
        EXPECT_EQ(nearest(), (shown + 1) % 9) << "after " << step << " blends";
        shown = nearest();
    }
}

TEST_F(ArrowClimberTest, TheCrashShakesTheCameraAndTheShakeEndsWhereItBegan) {
    LoadAndPlay();
    ASSERT_TRUE(LaunchTowards({1, 0}));
    Vec3 before = camera()->transform().Position();
    ASSERT_TRUE(Until(
        [&] {
            if (ArrowState() == ArrowController::State::DEAD) return true;
            // Refreshed up to the last check before the crash shows, so the reference includes any
            // following the camera did during the flight.
            before = camera()->transform().Position();
            return false;
        },
        2));
    auto cc = cameraController();
    float moved = 0;
    for (int i = 0; i < 30; ++i) {
        moved = std::max(moved, glm::length(camera()->transform().Position() - before));
        EXPECT_LE(glm::length(camera()->transform().Position() - before), 0.1f + 1e-4f);
        Frames(1);
    }
    EXPECT_GT(moved, 0.01f);
    Seconds(1);
    EXPECT_EQ(camera()->transform().Position(), before);
    EXPECT_EQ(cc->shakeDuration, 1.0f);
    EXPECT_EQ(cc->shakeAmount, 0.1f);
}

TEST_F(ArrowClimberTest, ACrashWithoutACameraControllerStillEndsTheRun) {
    LoadAndPlay();
    Destroy(Ref<Component>(cameraController().Get()));
    Frames(1);
    CrashIntoTheWall();
    EXPECT_EQ(State(), GameManager::State::Failed);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace arrowclimbertest
