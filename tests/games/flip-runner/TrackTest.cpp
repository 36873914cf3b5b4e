// The track: the heights' random walk and its clamps, and the platforms' life in the
// real scene: opening ahead of the runner, closing behind it, reuse at the front.
#include <cmath>
#include <deque>

#include "tests/games/flip-runner/FlipRunnerFixture.h"

namespace fliprunnertest {
namespace {

class Track : public FlipRunnerTest {};

PlatformPositions With(float top, float bottom, bool middle, float m) {
    PlatformPositions p(top, bottom);
    p.activateMiddlePlatform = middle;
    p.positionMiddle = m;
    return p;
}

TEST(Heights, TheTwoHeightsConstructorClampsAndCentresTheMiddle) {
    struct Case {
        float top, bottom;
        PlatformPositions want;
    } cases[] = {
        {0, 0, With(28, -28, false, 14)},        // the default heights
        {40, -40, With(32, -32, false, -4)},     // halfway from the floor as given
        {30, -29, With(30, -29, false, 0.5f)},
    };
    for (const Case& c : cases) EXPECT_EQ(PlatformPositions(c.top, c.bottom), c.want) << c.top << " " << c.bottom;
    EXPECT_EQ(PlatformPositions(), PlatformPositions(0, 0));
}

// One step of the walk with the draws given in the order the walk makes them: every draw
// is used, and none more.
TEST(Heights, TheWalkStepsClampsAndKeepsTheMiddleClear) {
    const PlatformPositions flat(0, 0);
    struct Case {
        const char* name;
        PlatformPositions from;
        std::vector<float> draws;
        PlatformPositions want;
    } cases[] = {
        {"nothing changes", flat, {50, 60, 50, 60, 50}, With(28, -28, false, 0)},
        {"the ceiling opens by one", flat, {10, 10, 60, 50, 60, 50}, With(29, -28, false, 0)},
        {"a ceiling at 32 that draws +4 stays", With(32, -28, false, 0), {10, 10, 10, 95, 50, 60, 50},
         With(32, -28, false, 0)},
        {"a floor at -32 that draws -3 stays", With(28, -32, false, 0), {50, 60, 10, 70, 10, 60, 50},
         With(28, -32, false, 0)},
        {"the floor rises by two", With(28, -31, false, 0), {50, 60, 10, 10, 10, 20, 50}, With(28, -29, false, 0)},
        {"a zero step multiplied stays zero", flat, {50, 10, 95, 50, 60, 50}, With(28, -28, false, 0)},
        {"a middle block after a flat platform starts at 14", flat, {50, 60, 50, 60, 5, 20, 50},
         With(28, -28, true, 14)},
        {"an off middle block mostly stays off", With(28, -28, false, 0), {50, 60, 50, 60, 10},
         With(28, -28, false, 0)},
        {"a middle block stays on and moves up by two", With(28, -28, true, 0), {50, 60, 50, 60, 80, 70, 5, 60},
         With(28, -28, true, 2)},
        {"a middle block stays put nine times in ten", With(28, -28, true, 3), {50, 60, 50, 60, 80, 20, 10},
         With(28, -28, true, 3)},
        {"a middle block goes off", With(28, -28, true, 3), {50, 60, 50, 60, 90}, With(28, -28, false, 0)},
        {"a middle block that would come within 5 of the ceiling keeps its height", With(28, -28, true, 21),
         {50, 60, 50, 60, 10, 70, 5, 95}, With(28, -28, true, 21)},
        {"a middle block that would come within 5 of the floor keeps its height", With(28, -28, true, -22),
         {50, 60, 50, 60, 10, 20, 5, 10}, With(28, -28, true, -22)},
        {"a middle block left too close by a dropping ceiling keeps its height", With(32, -28, true, 25),
         {10, 70, 10, 95, 50, 60, 10, 70, 80}, With(28, -28, true, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<float> draws(c.draws.begin(), c.draws.end());
        bool ranOut = false;
        PlatformPositions got = PlatformPositions::Walk(c.from, [&] {
            if (draws.empty()) {
                ranOut = true;
                return 99.0f;
            }
            float r = draws.front();
            draws.pop_front();
            return r;
        });
        EXPECT_FALSE(ranOut) << "the walk drew more than given";
        EXPECT_TRUE(draws.empty()) << "the walk drew fewer than given";
        EXPECT_EQ(got, c.want);
    }
}

// A long walk from the engine's generator: heights stay whole and in range, a middle
// block moves only to heights strictly clear of both, and steps and middle runs come
// about as often as the walk's odds say.
TEST(Heights, ALongWalkStaysInRange) {
    SeedGlobalRandom(5);
    PlatformPositions p(0, 0);
    int topChanges = 0, middles = 0, middleRuns = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        PlatformPositions next = PlatformPositions::Next(p);
        ASSERT_GE(next.positionTopY, 28);
        ASSERT_LE(next.positionTopY, 32);
        ASSERT_GE(next.positionBottomY, -32);
        ASSERT_LE(next.positionBottomY, -28);
        ASSERT_EQ(next.positionTopY, std::round(next.positionTopY));
        ASSERT_EQ(next.positionBottomY, std::round(next.positionBottomY));
        if (next.activateMiddlePlatform) {
            ++middles;
            middleRuns += !p.activateMiddlePlatform;
            const bool clear =
                next.positionMiddle > next.positionBottomY + 5 && next.positionMiddle < next.positionTopY - 5;
            ASSERT_TRUE(clear || next.positionMiddle == p.positionMiddle) << next.positionMiddle;
        } else {
            ASSERT_EQ(next.positionMiddle, 0);
        }
        topChanges += next.positionTopY != p.positionTopY;
        p = next;
    }
    // One step in five, half of them lost against a bound now and then.
    EXPECT_GT(topChanges, n / 10);
    EXPECT_LT(topChanges, n / 5);
    // Runs start one time in ten and last ten platforms on average: about half are on.
    EXPECT_GT(middles, n * 4 / 10);
    EXPECT_LT(middles, n * 6 / 10);
    EXPECT_GT(middles / std::max(1, middleRuns), 6);
}

TEST_F(Track, TheFirstFiftyPlatformsAreFlatAndTheWalkBeginsAfter) {
    Running();
    // No press: the runner stays on the floor until the walk's first obstacle stops it.
    ASSERT_TRUE(Until([&] { return gm->IsGameOver(); }, 30));
    int walked = 0;
    for (auto& p : gm->platforms) {
        if (!p->object().ActiveSelf()) continue;
        if (p->num < 35) {
            EXPECT_EQ(p->platformPosition, PlatformPositions(0, 0)) << p->num;
        } else {
            walked += !(p->platformPosition == PlatformPositions(0, 0));
        }
    }
    EXPECT_GT(walked, 0);
}

TEST_F(Track, APlatformOpensWithinTwentyUnitsAndClosesAUnitBehind) {
    Running();
    auto p = At(27);
    ASSERT_TRUE(p);
    Shape(p, 31, -28);  // a higher ceiling; the floor stays
    // It opens in the frame after the runner comes within 20 units (x = 7).
    float before = RunnerAt().x;
    while (TopY(p) == 25) {
        before = RunnerAt().x;
        FlatFrames(1);
        ASSERT_LT(before, 7.5f) << "still closed";
    }
    EXPECT_GE(RunnerAt().x, 7);
    EXPECT_LT(before - 0.25f, 7) << "not before";
    FlatFrames(42);
    EXPECT_FLOAT_EQ(TopY(p), 31);
    EXPECT_FLOAT_EQ(BottomY(p), -28);
    // Open while the runner passes; it closes once the runner is a unit past (x = 28).
    while (TopY(p) == 31) {
        before = RunnerAt().x;
        FlatFrames(1);
        ASSERT_LT(before, 28.5f) << "still open";
    }
    EXPECT_GE(RunnerAt().x, 28);
    EXPECT_LT(before - 0.25f, 28);
    FlatFrames(42);
    EXPECT_FLOAT_EQ(TopY(p), 25);
    EXPECT_FLOAT_EQ(BottomY(p), -25);
}

// A passed platform far enough behind goes off once its successor is placed at the
// front: the pool grows to 46 and stays there, and the row stays whole.
TEST_F(Track, PassedPlatformsAreReusedAtTheFrontWithoutAGap) {
    Running();
    size_t most = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        const int placed = gm->count;
        FlatFrames(1);
        auto row = Row();
        ASSERT_EQ(row.size(), 45u);
        for (size_t i = 1; i < row.size(); ++i) ASSERT_EQ(row[i]->num, row[i - 1]->num + 1) << "no gap along x";
        ASSERT_EQ(row.back()->num, gm->count - 16);
        EXPECT_LT(glm::distance(Vec2(RunnerAt()), Vec2(row.front()->transform().Position())),
                  Constants::distRecycle + 0.3f)
            << "passed platforms far behind are gone";
        most = std::max(most, gm->platforms.size());
        if (gm->count == placed) continue;
        // A platform placed during the run skips the intro and runs its routines at once.
        auto fresh = row.back();
        EXPECT_FLOAT_EQ(TopY(fresh), 25);
        EXPECT_FLOAT_EQ(BottomY(fresh), -25);
        EXPECT_EQ(RoutineCount(fresh.Get()), 2u);
    }
    EXPECT_GT(gm->count, 45 + 50);
    EXPECT_EQ(most, 46u);
    EXPECT_EQ(gm->platforms.size(), 46u);
    EXPECT_FALSE(gm->IsGameOver());
}

}  // namespace
}  // namespace fliprunnertest
