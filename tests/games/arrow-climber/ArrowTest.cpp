// The arrow: its orbit, launch, latch and crash, and the rings it holds. Rings and spikes
// made for a test stand at x = 50, away from the level and the walls.
#include "tests/games/arrow-climber/ArrowClimberFixture.h"

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace arrowclimbertest {
namespace {

TEST_F(ArrowClimberTest, TheArrowOrbitsTheStartRingAndATapSendsItAlongTheTangent) {
    LoadAndPlay();
    ASSERT_TRUE(Until([] { return bool(arrow()->circle); }, 1));
    auto ring = arrow()->circle;
    EXPECT_FALSE(arrow()->movingClockwise) << "a latch at rest turns counter-clockwise";
    Seconds(0.4);
    const Vec3 c = ring->transform().Position();
    EXPECT_NEAR(glm::length(Vec2(ArrowPos()) - Vec2(c)), ring->Radius() - ArrowController::circleBorderWidth, 1e-3);

    TapOpen();
    const float a = *arrow()->currentRotationX;
    EXPECT_EQ(ArrowState(), ArrowController::State::JUMPING);
    EXPECT_FALSE(arrow()->circle);
    const Vec2 v = arrow()->rb->Velocity();
    EXPECT_NEAR(v.x, -10 * std::sin(a), 1e-3);
    EXPECT_NEAR(v.y, 10 * std::cos(a), 1e-3);
    // A second tap in flight sets the same velocity again.
    TapOpen();
    EXPECT_NEAR(glm::length(arrow()->rb->Velocity() - v), 0, 1e-3);
}

// Where and which way the orbit starts, for contacts on either half of a ring.
TEST_F(ArrowClimberTest, ALatchStartsTheOrbitWhereTheArrowTouchedAndKeepsItsWayOfTurning) {
    struct Case {
        const char* name;
        Vec2 from, velocity;
        bool clockwise;
    };
    const Case cases[] = {
        {"down onto the upper half", {50.5f, 4}, {0, -10}, true},
        {"up onto the lower half", {50.5f, -4}, {0, 10}, false},
        {"across onto the left side, above the centre", {46, 0.4f}, {10, 0}, true},
    };
    LoadAndPlay();
    float ringY = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ringY += 10;
        auto ring = RingAt({50, ringY});
        Fly({k.from.x, k.from.y + ringY}, k.velocity);
        Vec3 lastFree = ArrowPos();
        ASSERT_TRUE(Until(
            [&] {
                if (arrow()->circle == ring) return true;
                lastFree = ArrowPos();
                return false;
            },
            2));
        EXPECT_EQ(arrow()->movingClockwise, k.clockwise);
        EXPECT_EQ(arrow()->outOfBorder, std::optional<bool>(false));
        // No jump across the ring: the first orbit step lies next to where the arrow flew in.
        EXPECT_LT(glm::length(ArrowPos() - lastFree), 0.9f);
        const Vec3 c = ring->transform().Position();
        EXPECT_EQ(ArrowPos().y > c.y, lastFree.y > c.y) << "the orbit starts on the half that was touched";
    }
}

TEST_F(ArrowClimberTest, ALatchScoresItsHeightAndNeverLowersTheScore) {
    LoadAndPlay();
    auto ring = RingAt({50, 20});
    Fly({50, 15}, {0, 10});
    ASSERT_TRUE(Until([&] { return arrow()->circle == ring; }, 2));
    // The arrow touched the ring's bottom about 1.3 + 0.3 below its centre.
    EXPECT_EQ(scores()->highestTarget, 25) << "floor(contact height + half the view's height)";
    EXPECT_EQ(Sounds("Hit"), 2);  // the start ring, then this one
    ASSERT_TRUE(Until([] { return scores()->CurrentScore() >= 25; }, 2));
    Seconds(0.3);
    EXPECT_EQ(scores()->CurrentScore(), 26) << "the count-up steps by 2";
    scores()->DisplayScore(10);
    Seconds(0.3);
    EXPECT_EQ(scores()->CurrentScore(), 26);
    EXPECT_EQ(TextOf("Canvas/Hud/Score/Value"), "26");
}

TEST_F(ArrowClimberTest, AHeldRingIgnoresObstaclesAndAFreeArrowDiesOnOne) {
    Prefs::SetInt("GamePoint", 5);
    LoadAndPlay();
    ASSERT_TRUE(Until([] { return bool(arrow()->circle); }, 1));
    SpikeAt(Vec2(ArrowPos()));
    Frames(10);
    EXPECT_EQ(ArrowState(), ArrowController::State::ON_CIRCLE);

    SpikeAt({50, 10});
    Fly({50, 5}, {0, 10});
    ASSERT_TRUE(Until([] { return ArrowState() == ArrowController::State::DEAD; }, 2));
    EXPECT_EQ(State(), GameManager::State::Failed);
    EXPECT_FALSE(arrow()->col2D->Enabled());
    EXPECT_EQ(arrow()->rb->Velocity(), Vec2(0));
    EXPECT_FALSE(arrow()->object().GetComponent<Renderer>()->Enabled());
    EXPECT_FALSE(arrow()->object().FindChild("ArrowShadow")->GetComponent<Renderer>()->Enabled());
    EXPECT_EQ(FindObjectByPath("Level/Arrow/CrashBurst")->GetComponent<ParticleSystem>()->ParticleCount(), 70);
    EXPECT_EQ(Wallet(), 5);

    // Taps are ignored from now on.
    TapOpen();
    EXPECT_EQ(arrow()->rb->Velocity(), Vec2(0));
    EXPECT_EQ(ArrowState(), ArrowController::State::DEAD);
}

TEST_F(ArrowClimberTest, AHeldRingFadesAndTakesTheArrowWithItButTheStartRingNeverFades) {
    LoadAndPlay();
    Seconds(5);
    EXPECT_EQ(ArrowState(), ArrowController::State::ON_CIRCLE);
    EXPECT_TRUE(Active("Level/StartCircle"));

    auto ring = RingAt({50, 10});
    Fly({50, 5}, {0, 10});
    ASSERT_TRUE(Until([&] { return arrow()->circle == ring; }, 2));
    auto fade = ring->animator;
    Frames(2);
    EXPECT_TRUE(fade->GetCurrentAnimatorStateInfo().IsName("FadeOut"));
    const float hold = fade->GetCurrentAnimatorStateInfo().length / fade->Speed();
    Seconds(hold - 0.2);
    EXPECT_EQ(ArrowState(), ArrowController::State::ON_CIRCLE);
    Seconds(0.3);
    EXPECT_FALSE(ring->object().ActiveSelf());
    EXPECT_EQ(ArrowState(), ArrowController::State::DEAD);
    EXPECT_EQ(State(), GameManager::State::Failed);
}

TEST_F(ArrowClimberTest, ATapInTheFrameOfALatchIsIgnored) {
    LoadAndPlay();
    auto ring = RingAt({50, 10});
    Fly({50, 8.5f}, {0, 0});
    arrow()->HitCircle(ring);
    Input::QueuePointerMove(ScreenPoint(0.5f, 0.5f));
    Input::QueuePointerDown(ScreenPoint(0.5f, 0.5f));
    Frames(1);
    Input::QueuePointerUp();
    Frames(1);
    EXPECT_EQ(ArrowState(), ArrowController::State::ON_CIRCLE);
    EXPECT_TRUE(arrow()->currentRotationX.has_value()) << "the next orbit step gives the angle back";
}

TEST_F(ArrowClimberTest, TheFirstViewEdgeCrossingAfterAResetOnlyArmsTheFreeFollow) {
    LoadAndPlay();
    arrow()->ResetArrow();
    Fly({8, camera()->transform().Position().y + 4}, {0, 10});  // beside the shaft, inside the edges
    EXPECT_FALSE(arrow()->outOfBorder.has_value());
    ASSERT_TRUE(Until([] { return arrow()->outOfBorder.has_value(); }, 2));
    EXPECT_EQ(arrow()->outOfBorder, std::optional<bool>(false));

    Fly({8, camera()->transform().Position().y - 4}, {0, -10});
    ASSERT_TRUE(Until([] { return arrow()->outOfBorder == true; }, 2));

    auto ring = RingAt({50, 10});
    Fly({50, 5}, {0, 10});
    ASSERT_TRUE(Until([&] { return arrow()->circle == ring; }, 2));
    EXPECT_EQ(arrow()->outOfBorder, std::optional<bool>(false));
}

// A ring met in the same step as the spike that kills the arrow must not bring it back:
// the run would end (and be paid) a second time when that ring faded.
TEST_F(ArrowClimberTest, ADeadArrowTakesNoRingMetInTheStepOfItsCrash) {
    Prefs::SetInt("GamePoint", 0);
    LoadAndPlay();
    auto ring = RingAt({50, 10});
    auto spike = SpikeAt({50, 8.5f});
    Fly({50, 8.5f}, {0, 0});
    scores()->DisplayScore(12);
    auto a = arrow();
    auto& enter = a->triggerDetector->TriggerEnterEvent;
    enter.Raise(spike->GetComponent<Collider2D>());
    enter.Raise(ring->object().GetComponent<Collider2D>());
    EXPECT_EQ(a->ArrowState(), ArrowController::State::DEAD);
    EXPECT_FALSE(a->circle);
    Seconds(4);
    EXPECT_EQ(Wallet(), 12) << "paid once";
    EXPECT_EQ(a->ArrowState(), ArrowController::State::DEAD);
}

}  // namespace
}  // namespace arrowclimbertest
