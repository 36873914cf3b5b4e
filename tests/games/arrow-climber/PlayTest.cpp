// The level is a real climb: a player who launches only when the way to a higher ring is
// clear climbs on and on, through reshuffles, while random taps soon crash.
#include "tests/games/arrow-climber/ArrowClimberFixture.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"

namespace arrowclimbertest {
namespace {

constexpr int kRingsAndObstacles = (1 << 9) | (1 << 10);

class ArrowClimberPlayTest : public ArrowClimberTest {
protected:
    // True when a launch now heads for the middle of a higher ring and meets nothing on
    // the way: what a careful player waits for.
    static bool ClearShotUp() {
        auto a = arrow();
        if (!a->circle || !a->currentRotationX) return false;
        const Vec2 from(a->transform().Position());
        const Vec2 dir = LaunchDirection();
        const float heldY = a->circle->transform().Position().y;
        // The arrow is about 0.6 wide.
        for (const auto& hit : Physics2D::CircleCastAll(from, 0.3f, dir, 10, kRingsAndObstacles)) {
            Object& o = hit.collider->object();
            if (&o == &a->circle->object()) continue;
            if (!o.CompareTag("Circle") || o.transform().Position().y < heldY + 0.5f) return false;
            const Vec2 toCentre = Vec2(o.transform().Position()) - from;
            const float offLine = std::abs(toCentre.x * dir.y - toCentre.y * dir.x);
            return offLine < 0.7f * o.GetComponent<CircleController>()->Radius();
        }
        return false;
    }
};

TEST_F(ArrowClimberPlayTest, ACarefulPlayerClimbsThroughEveryPieceAndPastAReshuffle) {
    LoadAndPlay();
    const int pieces = int(loader()->levelPieceModels.size());
    int frames = 0;
    while (ArrowState() != ArrowController::State::DEAD && scores()->highestTarget < 200 && frames < 60 * 150) {
        if (ClearShotUp()) {
            TapOpen();
            frames += 2;
        } else {
            Frames(1);
            ++frames;
        }
    }
    EXPECT_GE(scores()->highestTarget, 200) << "died at " << ArrowPos().y << " after " << frames << " frames";
    EXPECT_GT(loader()->recycledLevelPieces.size(), size_t(pieces)) << "every piece was climbed";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ArrowClimberPlayTest, RandomTapsSoonCrash) {
    LoadAndPlay();
    Rng rng(7);
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        int frames = 0;
        while (ArrowState() != ArrowController::State::DEAD && frames < 60 * 60) {
            const int wait = rng.Next(5, 90);
            Frames(wait);
            TapOpen();
            frames += wait + 2;
        }
        EXPECT_EQ(ArrowState(), ArrowController::State::DEAD);
        EXPECT_LT(scores()->CurrentScore(), 40);
        Seconds(1.6);
        Click(kReplay);
        Frames(2);
    }
}

}  // namespace
}  // namespace arrowclimbertest
