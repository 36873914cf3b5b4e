// The five levels as designed: each is wired as the chain needs, each is won by its plan
// (a few aimed drags in the right order), and none is won by random drags.
#include <random>
#include <set>
#include <vector>

#include "engine/pointer/ColliderPointer.h"
#include "tests/games/blob-drag/BlobDragFixture.h"

namespace blobdragtest {
namespace {

constexpr int kLevels = 5;

class Levels : public BlobDragTest, public ::testing::WithParamInterface<int> {};

// Every star of the level is in the finish's list (a missing one would keep the finish
// hidden), the finish names the next level and this level's number, and a press on the
// blob picks the blob before anything it overlaps.
TEST_P(Levels, AreWiredForTheChain) {
    const int n = GetParam();
    LoadScene(Level(n));
    auto flow = Find("LevelFlow")->GetComponent<ActivationOfTheFinish>();
    std::set<Object*> listed, placed;
    for (auto& s : flow->star) listed.insert(s.Get());
    for (auto& s : FindObjectsOfType<ActivatingStars>()) placed.insert(&s->object());
    EXPECT_EQ(listed, placed);
    EXPECT_EQ(flow->star.size(), 3u);
    EXPECT_FALSE(Find("Finish")->ActiveSelf());
    auto finish = Find("Finish")->GetComponent<FinishQuillane>();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->LevelNumber, n);
    EXPECT_EQ(finish->LevelName, n < kLevels ? Level(n + 1) : "MainMenu");
    EXPECT_TRUE(finish->FallPlayer && finish->FallPlayer->GetComponent<FallPlayer>());
    EXPECT_EQ(bool(Blob()->GetComponent<PlayercontrolTriangle>()), n == 5);
    EXPECT_TRUE(Blob()->CompareTag("Player"));
    Vec3 screen = Camera::Main()->WorldToScreenPoint(Blob()->transform().Position());
    EXPECT_EQ(ColliderPointer::Pick({screen.x, screen.y}), Blob());
    EXPECT_EQ(Errors(), 0);
}

// The plans: where to drop the blob, in order, and how long to wait after each drop.
struct Step {
    Vec2 to;
    double wait = 0.5;
};
std::vector<Step> Plan(int n) {
    switch (n) {
    case 1: return {{{-0.4f, -2.0f}}, {{2.8f, 0.4f}}, {{-2.6f, 3.6f}}, {{3.4f, 5.2f}}};
    // The wheel first: it rolls down into the well and fills it; then the ramp's star,
    // sliding on into the well onto the wheel and its star; the pocket; the finish.
    case 2: return {{{-3.5f, 0.7f}, 3}, {{-0.9f, -1.0f}, 2}, {{3.5f, 2.5f}}, {{-3.4f, 0.9f}}};
    // Onto each lift and off again before it sinks; the pocket; the finish.
    case 3: return {{{-1.7f, 0.2f}}, {{1.1f, 3.8f}}, {{3.7f, -3.7f}}, {{3.5f, 6.2f}}};
    // From the top of the slide over the spikes through both stars; the pocket; the finish.
    case 4: return {{{-4.1f, 6.6f}, 2.5}, {{-3.8f, -3.8f}}, {{3.6f, 5.0f}}};
    // The triangle on each sloping ledge under its saw; the finish.
    case 5: return {{{-0.7f, -2.8f}}, {{2.5f, 0.6f}}, {{-2.5f, 4.0f}}, {{2.6f, 5.4f}}};
    }
    return {};
}

TEST_P(Levels, AreWonByTheirPlan) {
    const int n = GetParam();
    Play(n);
    for (const Step& s : Plan(n)) {
        ASSERT_EQ(Scenes::ActiveName(), Level(n));
        DragBlob(s.to, 12, 40, s.wait);
    }
    ASSERT_TRUE(Finish() && Finish()->Touched());
    EXPECT_TRUE(StarTaken("Star1") && StarTaken("Star2") && StarTaken("Star3"));
    ASSERT_TRUE(Until([&] { return Scenes::ActiveName() != Level(n); }, 6));
    EXPECT_EQ(Scenes::ActiveName(), n < kLevels ? Level(n + 1) : "MainMenu");
    EXPECT_EQ(Wallet(), 3 * n);
    EXPECT_EQ(Errors(), 0);
}

// Drags from the blob to random points (random lengths, holds and pauses) take a star
// now and then but fall on spikes and saws long before they finish a level. Two runs of
// thirty drags a level.
TEST_P(Levels, AreNotWonByRandomDrags) {
    const int n = GetParam();
    for (unsigned run : {0u, 1u}) {
        SCOPED_TRACE(run);
        std::mt19937 rng(20u + 100u * run + unsigned(n));
        std::uniform_real_distribution<float> ux(-4.4f, 4.4f), uy(-9, 8), u01(0, 1);
        Play(n);
        int deaths = 0;  // every one starts the level again
        for (int k = 0; k < 30; ++k) {
            if (!BlobCollider()->Enabled()) Seconds(0.5);
            Vec2 from = BlobAt(), to{ux(rng), uy(rng)};
            int steps = 4 + int(u01(rng) * 20);
            PressAt(from);
            for (int s = 1; s <= steps; ++s) MoveTo(from + (to - from) * (float(s) / float(steps)));
            Frames(int(u01(rng) * 40));
            Release();
            Ref<Object> level = Find("LevelFlow");
            Frames(60 + int(u01(rng) * 60));
            if (Alpha("WhiteRestart") > 0) {
                ASSERT_TRUE(Until([&] { return !level; }, 2));
            }
            if (!level) ++deaths;  // reloaded
            ASSERT_FALSE(Finish()->Touched()) << "won after " << k + 1 << " drags";
            ASSERT_EQ(Scenes::ActiveName(), Level(n));
        }
        EXPECT_GT(deaths, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(All, Levels, ::testing::Range(1, kLevels + 1));

}  // namespace
}  // namespace blobdragtest
