// The colour test through real contacts: the ball held in front of a coming bar meets
// one of its segments. Its own colour scores 2 and switches the bar off; another colour,
// a solid part or a border bar ends the run.
#include <algorithm>
#include <cmath>

#include "tests/games/segment-gate/SegmentGateFixture.h"

namespace segmentgatetest {
namespace {

class Gate : public SegmentGateTest {
protected:
    // A run whose first bar has just come in; the ball is held out of its way.
    Ref<Obstacle> FirstBar() {
        StartRun();
        HoldBallAt(0);
        BallCollider()->SetEnabled(false);
        if (!Until([] { return !Bars().empty(); }, 1.5)) return {};
        BallCollider()->SetEnabled(true);
        return Bars().front();
    }
    // Holds the ball in front of `segment` until the bar reaches it (or the run ends).
    bool MeetAt(const Ref<SpriteRenderer>& segment, const std::function<bool()>& done) {
        HoldBallAt(segment->transform().Position().y);
        return Until(done, 1.5);
    }
    // Whether every collider of the bars is a trigger (or every one solid).
    bool BarsAreTriggers(bool triggers) const {
        auto all = FindObjectsOfType<Collider2D>();
        return std::all_of(all.begin(), all.end(),
                           [&](auto& c) { return c == BallCollider() || c->IsTrigger() == triggers; });
    }
};

TEST_F(Gate, TheBallsOwnColourScoresTwoChangesItAndLetsItThroughTheRestOfTheBar) {
    auto bar = FirstBar();
    ASSERT_TRUE(bar);
    const Color own = player->GetColor();
    ASSERT_TRUE(MeetAt(SegmentOf(*bar, own), [&] { return gm->point() > 0; }));
    EXPECT_EQ(gm->point(), 2);
    EXPECT_EQ(Score(), "2");
    EXPECT_EQ(Sounds("Point"), 1);
    EXPECT_FALSE(Util::IsEqual(player->GetColor(), own)) << "a point always brings another colour";
    for (auto& c : bar->object().GetComponentsInChildren<Collider2D>(true)) EXPECT_FALSE(c->Enabled());
    // The pop shows the colour just matched, rising and fading in and out over a second.
    auto pop = player->text3D;
    EXPECT_TRUE(Util::IsEqual(pop->color, own));
    const float rest = pop->transform().LocalPosition().y;
    Seconds(0.35);
    EXPECT_NEAR(pop->color.a, 1, 0.05f);
    EXPECT_GT(pop->transform().LocalPosition().y, rest);
    // The ball crosses another segment of the same bar: nothing happens.
    HoldBallAt(OtherSegment(*bar)->transform().Position().y);
    Frames(2);
    HoldBallAt(bar->srs.front()->transform().Position().y);
    Seconds(0.7);
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(gm->point(), 2);
    EXPECT_NEAR(pop->color.a, 0, 0.01f);
    EXPECT_NEAR(pop->transform().LocalPosition().y, 0.15f, 1e-4f);

    // The next bar scores again, and its pop rises from the same place as the first.
    ASSERT_TRUE(Until([&] { return !bar && !Bars().empty(); }, 1.5));
    auto next = Bars().front();
    ASSERT_TRUE(MeetAt(SegmentOf(*next, player->GetColor()), [&] { return gm->point() > 2; }));
    EXPECT_EQ(Score(), "4");
    EXPECT_FLOAT_EQ(pop->transform().LocalPosition().y, rest);
    EXPECT_EQ(Errors(), 0);
}

// On the line between its colour and another, the ball meets both segments in one step:
// the first one decides, and a match lets the ball through the other.
TEST_F(Gate, OnASegmentBoundaryTheFirstSegmentMetDecides) {
    int points = 0, ends = 0;
    for (int side : {1, -1}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            auto bar = FirstBar();
            ASSERT_TRUE(bar);
            auto own = SegmentOf(*bar, player->GetColor());
            const float half = own->WorldBounds().Size().y / 2, y = own->transform().Position().y + side * half;
            if (std::fabs(y) > half * 3) continue;  // the square's edge: no neighbour there
            HoldBallAt(y);
            ASSERT_TRUE(Until([&] { return gm->point() > 0 || gm->isGameOver; }, 1.5));
            Frames(2);
            EXPECT_FALSE(gm->point() > 0 && gm->isGameOver) << "a point and an end at once";
            points += gm->point() > 0;
            ends += gm->isGameOver;
            Prefs::DeleteAll();
            break;
        }
    }
    EXPECT_GT(points + ends, 0);
}

TEST_F(Gate, AnotherColourEndsTheRunAndMakesEveryColliderSolid) {
    auto bar = FirstBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(MeetAt(OtherSegment(*bar), [&] { return gm->isGameOver; }));
    EXPECT_EQ(gm->point(), 0);
    EXPECT_EQ(Sounds("Fail"), 1);
    EXPECT_EQ(Sounds("Point"), 0);
    EXPECT_TRUE(BarsAreTriggers(false)) << "the ball and the bars meet as solid bodies";
    // The bar pushes the ball as it goes; every further contact is ignored.
    Seconds(0.25);
    EXPECT_EQ(Sounds("Fail"), 1);
    EXPECT_EQ(Prefs::GetInt("DrumbeckGAMEOVER_COUNT"), 1);
}

TEST_F(Gate, ASolidPartEndsTheRunEvenInTheBallsColour) {
    auto bar = FirstBar();
    ASSERT_TRUE(bar);
    auto own = SegmentOf(*bar, player->GetColor());
    own->object().GetComponent<Collider2D>()->SetTrigger(false);
    ASSERT_TRUE(MeetAt(own, [&] { return gm->isGameOver; }));
    EXPECT_EQ(gm->point(), 0);
}

TEST_F(Gate, EitherBorderBarEndsTheRunWithABurstAndTheTriggersStay) {
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "top" : "bottom");
        StartRun();
        Burst()->Clear();
        // Half the ball's size inside the square's edge: it touches the border.
        const float edge = gm->background->transform().LocalScale().y / 2;
        HoldBallAt((up ? 1 : -1) * (edge - 0.1f));
        ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 0.2));
        EXPECT_EQ(Burst()->ParticleCount(), 10) << "the border's burst and the game over's first";
        EXPECT_TRUE(BarsAreTriggers(true));
        EXPECT_EQ(Prefs::GetInt("DrumbeckGAMEOVER_COUNT"), 1);
        Prefs::DeleteAll();
    }
}

}  // namespace
}  // namespace segmentgatetest
