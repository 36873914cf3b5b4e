// The run is a real test of timing: taps at random moments end it within a few blocks,
// while a player who taps as the block passes over the top builds a tall tower.
#include <cstdint>

#include "tests/games/block-stacker/BlockStackerFixture.h"

namespace blockstackertest {
namespace {

class Play : public BlockStackerTest {};

TEST_F(Play, TapsAtRandomMomentsEndTheRunWithinAFewBlocks) {
    uint32_t state = 12345;
    auto next = [&state] {  // a small generator of the test's own, the same every run
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    };
    int total = 0, longest = 0;
    const int runs = 20;
    for (int run = 0; run < runs; ++run) {
        StartRun();
        while (!gm->isGameOver && gm->score() < 50) {
            Seconds(0.05 + 3.0 * double(next()));
            Tap(0.5f, 0.95f);
        }
        total += gm->score();
        longest = std::max(longest, gm->score());
    }
    EXPECT_LT(double(total) / runs, 3.0);
    EXPECT_LT(longest, 10);
}

TEST_F(Play, APlayerWhoTapsOverTheTopBuildsATallTower) {
    StartRun();
    int perfects = 0;
    while (!gm->isGameOver && gm->score() < 40) {
        const Vec3 d = Moving().Position() - Top().Position();
        if (std::abs(AlongX() ? d.x : d.z) < 0.04f) {
            const int before = gm->countPerfectPoint;
            Tap(0.5f, 0.95f);
            perfects += gm->countPerfectPoint > before || gm->countPerfectPoint == 5;
        } else {
            Frames(1);
        }
    }
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(gm->score(), 40);
    EXPECT_GE(perfects, 10);
    EXPECT_GE(Top().LocalScale().x, 0.3f);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace blockstackertest
