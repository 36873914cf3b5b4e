// Runs are real designs: tapping at random, or not at all, dies at the first bars, while a
// player who climbs to the segment of the ball's colour before each bar arrives keeps
// passing gates.
#include "tests/games/segment-gate/SegmentGateFixture.h"

namespace segmentgatetest {
namespace {

class Play : public SegmentGateTest {
protected:
    // Plays until the run ends or `seconds` have passed; returns the score.
    template <class Decide>
    int PlayFor(double seconds, Decide tapNow) {
        for (int i = 0; i < int(seconds * 60) && !gm->isGameOver; ++i) {
            if (tapNow()) InputTouch::OnTouchScreen.Raise();
            Frames(1);
        }
        return gm->point();
    }
    // Where a careful player wants the ball: in the middle of the coming bar's segment of
    // its colour, or in the middle of the square while no bar is on its way.
    float Target() const {
        const float x = player->transform().Position().x;
        for (auto& bar : Bars()) {
            if (bar->transform().Position().x < x - 0.3f) continue;  // passed
            if (!bar->srs.front()->object().GetComponent<Collider2D>()->Enabled()) continue;  // scored
            if (auto s = SegmentOf(*bar, player->GetColor())) return s->transform().Position().y;
        }
        return 0;
    }
};

TEST_F(Play, NeitherIdleNorRandomTappingPassesMoreThanAFewGates) {
    for (int seed : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        StartRun();
        Rng rng(seed);
        const int chance = 8 + 6 * seed;  // from a tap every 8 frames to every 32; 0: never
        const int score = PlayFor(60, [&] { return seed > 0 && rng.Next(chance) == 0; });
        EXPECT_TRUE(gm->isGameOver);
        EXPECT_LE(score, 6);
        Prefs::DeleteAll();
    }
}

TEST_F(Play, ACarefulPlayerKeepsPassingGates) {
    StartRun();
    // Taps whenever the ball sinks below the target while falling: it hops around it.
    const int score = PlayFor(60, [&] {
        return player->transform().Position().y < Target() - 0.25f && Body().Velocity().y <= 0;
    });
    EXPECT_GE(score, 40) << "twenty gates and more";
}

}  // namespace
}  // namespace segmentgatetest
