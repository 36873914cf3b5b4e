// The chain: taking a dot (its run along the chain, the hidden line, the join and the
// score), the next dots, the tail's follow steps and which parts take the crossing test.
#include <algorithm>

#include "tests/games/dot-tail/DotTailFixture.h"

namespace dottailtest {
namespace {

class Chain : public DotTailTest {
protected:
    // The distance from `p` to the broken line through `points`.
    static float OffPath(Vec2 p, const std::vector<Vec2>& points) {
        float best = 1e9f;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec2 a = points[i], ab = points[i + 1] - a;
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
            best = std::min(best, glm::distance(p, a + ab * t));
        }
        return best;
    }
};

TEST_F(Chain, ATakenDotRunsAlongTheChainHiddenAndJoinsAsTheLastPart) {
    StartRun();
    JoinDots(3);
    ASSERT_EQ(gm->listCirles.size(), 4u);
    EXPECT_EQ(TextOf("Canvas/Score"), "Score: 9");
    auto dot = LooseDots().front();
    EXPECT_EQ(dot->object().Name(), "_circleBody3");
    Seconds(0.35);
    EXPECT_EQ(dot->transform().LocalScale(), Vec3(0.5f, 0.5f, 0)) << "popped in";
    // The chain held still and spread out, so that the way along it is known.
    FreezeChain();
    const std::vector<Vec2> spots{{0, -2}, {1, -3}, {2, -2}, {3, -3}};
    for (size_t i = 0; i < spots.size(); ++i) PlaceAt(gm->listCirles[i], spots[i]);
    PlaceAt(dot, {-2, 2});
    head->EngineTriggerEnter2D(dot->_collider);  // the head's contact with it

    // At the touch: collider and body gone, half transparent, following the last part.
    EXPECT_FALSE(dot->_collider);
    Frames(1);
    EXPECT_FALSE(dot->object().GetComponent<Collider2D>());
    EXPECT_FALSE(dot->object().GetComponent<Body2D>());
    EXPECT_FLOAT_EQ(dot->sr->color.a, 0.5f);
    EXPECT_EQ(dot->circleToFollow, gm->listCirles[3]);
    EXPECT_FALSE(dot->isOnTrellow);
    EXPECT_FALSE(dot->imFirstBody);
    EXPECT_NE(gm->transform().LocalScale(), Vec3(1, 1, 1)) << "the head shakes";
    std::vector<Vec2> path{{-2, 2}};
    path.insert(path.end(), spots.begin(), spots.end());

    // Straight from the head to every part in turn, its line hidden, in 0.2 s.
    int frames = 1;
    while (!dot->isOnTrellow && frames < 20) {
        Frames(1);
        ++frames;
        if (dot->isOnTrellow) break;
        EXPECT_FALSE(dot->line->Enabled());
        EXPECT_LT(OffPath(PosOf(dot), path), 1e-3f) << "frame " << frames;
    }
    ASSERT_TRUE(dot->isOnTrellow);
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 13);
    EXPECT_NEAR(glm::distance(PosOf(dot), path.back()), 0, 1e-3f);

    // Joined: the last part, linked by its line, and 3 more points.
    EXPECT_EQ(gm->listCirles.back(), dot);
    EXPECT_EQ(TextOf("Canvas/Score"), "Score: 12");
    EXPECT_EQ(gm->point, 4);
    EXPECT_EQ(Sounds("Point"), 4);
    EXPECT_TRUE(dot->line->Enabled());
    EXPECT_TRUE(dot->line->useWorldSpace);
    ASSERT_EQ(dot->line->PositionCount(), 2);
    auto next = LooseDots();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]->object().Name(), "_circleBody4");
    Seconds(0.35);
    EXPECT_FLOAT_EQ(dot->sr->color.a, 1);
    EXPECT_EQ(dot->line->startColor, dot->sr->color);
    EXPECT_EQ(dot->line->endColor, dot->sr->color);
    EXPECT_EQ(dot->line->GetPosition(0), Vec3(PosOf(dot), 0));
    EXPECT_EQ(dot->line->GetPosition(1), Vec3(PosOf(gm->listCirles[3]), 0));
    EXPECT_FALSE(gm->isGameOver);
    Seconds(0.35);
    EXPECT_EQ(gm->transform().LocalScale(), Vec3(1, 1, 1)) << "the shake settles back";
}

TEST_F(Chain, ASecondDotComesOnlyAfterTheSixthAndTwoSecondsAfterTheFirstOfThePair) {
    StartRun();
    int joined = 0;
    while (joined < 40 && !IsInvoking(gm.Get(), "InstantiateCircle")) {
        JoinDots(1);
        ++joined;
        if (joined <= 5) {
            EXPECT_FALSE(IsInvoking(gm.Get(), "InstantiateCircle")) << joined;
        }
        EXPECT_EQ(LooseDots().size(), 1u) << joined;
    }
    ASSERT_TRUE(IsInvoking(gm.Get(), "InstantiateCircle"));
    EXPECT_GT(joined, 5);
    Seconds(1.9);
    EXPECT_EQ(LooseDots().size(), 1u);
    Seconds(0.15);
    auto pair = LooseDots();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[1]->object().Name(), "_circleBody" + std::to_string(joined));

    // While one is still out, joining the other brings none.
    JoinDots(1);
    EXPECT_EQ(LooseDots().size(), 1u);
    JoinDots(1);
    EXPECT_GE(LooseDots().size(), 1u);
    EXPECT_EQ(gm->point, joined + 2);
}

TEST_F(Chain, EachFollowStepMovesAPartToWhereItsPredecessorWasWhenTheStepBegan) {
    StartRun();
    JoinDots(2);
    FreezeChain();
    auto first = gm->listCirles[1], second = gm->listCirles[2];
    PlaceAt(head, {1, 1});
    PlaceAt(first, {-1, -1});
    PlaceAt(second, {-2, -2});
    second->DOMove();
    first->DOMove();
    head->DOMove();  // the head follows nothing
    EXPECT_EQ(first->posOld, Vec3(-1, -1, 0));
    Frames(1);
    PlaceAt(head, {2, 0});  // moves on while the step runs
    Seconds(0.35);
    EXPECT_NEAR(glm::distance(PosOf(first), Vec2(1, 1)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(PosOf(second), Vec2(-1, -1)), 0, 1e-4f);
    EXPECT_EQ(PosOf(head), Vec2(2, 0));

    // The follow routine: parts trail a resting head until they sit on it.
    StartRoutine(gm.Get(), "_Start");
    Seconds(2.5);
    EXPECT_NEAR(glm::distance(PosOf(first), Vec2(2, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(PosOf(second), Vec2(2, 0)), 0, 1e-3f);
}

TEST_F(Chain, PartsTakenBeforeTheFirstScoreSkipTheCrossingTestAndLaterOnesDoNot) {
    StartRun();
    // Two dots side by side: the second is taken while the first is still on its way.
    auto a = LooseDots().front();
    auto b = gm->InstantiateCircle();
    const Vec2 at = PosOf(a), away = glm::normalize(at - HeadPos());
    PlaceAt(b, at + away * 0.9f);
    Seconds(0.35);
    ASSERT_TRUE(Take(a));
    AimAt(PosOf(b));
    ASSERT_TRUE(Until([b] { return !b->_collider; }, 0.2));
    EXPECT_FALSE(a->isOnTrellow) << "the first is still on its way";
    ASSERT_TRUE(Until([b] { return b->isOnTrellow; }, 0.5));
    EXPECT_TRUE(a->imFirstBody);
    EXPECT_TRUE(b->imFirstBody);
    EXPECT_EQ(a->circleToFollow, head);
    EXPECT_EQ(b->circleToFollow, head) << "both followed the last element at their touch";

    // Their lines end at the head; resting or moving, the run goes on.
    for (auto& d : LooseDots()) d->_collider->SetEnabled(false);  // none in the way
    Seconds(1.5);
    AimAt({0, 0});
    Seconds(1);
    EXPECT_FALSE(gm->isGameOver);
    for (auto& d : LooseDots()) d->_collider->SetEnabled(true);
    // A part taken after a score does take the test.
    JoinDots(1, false);
    auto later = gm->listCirles.back();
    EXPECT_FALSE(later->imFirstBody);
    later->imFirstBody = true;
    // And the first part, tested, would run into the head at once.
    FreezeChain();
    PlaceAt(a, HeadPos() + Vec2(1.5f, 0));
    Frames(1);
    ASSERT_FALSE(gm->isGameOver);
    a->imFirstBody = false;
    Frames(1);
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_FALSE(a->Enabled());
}

}  // namespace
}  // namespace dottailtest
