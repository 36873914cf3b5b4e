// The end of a run: the three ways to die, the records and the wallet, one end only per
// run, and the shake, the fade and the reload back to the title.
#include <climits>

#include "tests/games/dot-tail/DotTailFixture.h"

namespace dottailtest {
namespace {

class End : public DotTailTest {
protected:
    // A chain of two parts held still, spread out: the second part's line runs from
    // (1, 2) to the first at (-1, 2); the head waits below it at (0, 0).
    void TwoPartsAcross() {
        StartRun();
        JoinDots(2);
        FreezeChain();
        second = gm->listCirles[2];
        second->imFirstBody = false;
        PlaceAt(gm->listCirles[1], {-1, 2});
        PlaceAt(second, {1, 2});
        PlaceAt(head, {0, 0});
        for (auto& d : LooseDots()) PlaceAt(d, {-2, -4});
        Frames(1);
        ASSERT_FALSE(gm->isGameOver);
    }
    Ref<CircleTrellow> second;
};

TEST_F(End, TouchingAnythingButADotEndsTheRunAndTheSceneComesBackAtItsTitle) {
    Prefs::SetInt("GamePoint", 40);
    StartRun();
    JoinDots(3);
    for (auto& d : LooseDots()) d->_collider->SetEnabled(false);  // not in the way
    const Vec2 wall = HeadPos() + Vec2(0, 1.5f);
    Obstacle(wall);
    AimAt(wall);
    ASSERT_TRUE(Until([this] { return gm->isGameOver; }, 1));
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 49);
    EXPECT_EQ(Prefs::GetInt("Trellow_LASTSCORE"), 9);
    EXPECT_EQ(Prefs::GetInt("Trellow_BESTSCORE"), 9);
    EXPECT_EQ(Sounds("GameOver"), 1);
    EXPECT_EQ(RoutineCount(gm.Get()), 0u) << "no steering, no follow";
    EXPECT_FALSE(IsInvoking(gm.Get()));
    // The head stops and shakes for 2 s; the loose dot stays.
    const Vec2 at = HeadPos();
    AimAt({3, -3});
    Seconds(1);
    EXPECT_EQ(HeadPos(), at);
    EXPECT_NE(gm->transform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(LooseDots().size(), 1u);
    Seconds(1.05);
    EXPECT_NEAR(glm::distance(gm->transform().LocalScale(), Vec3(1, 1, 1)), 0, 1e-4f);
    // Then the chain fades out and the scene loads again.
    auto sprite = gm->spriteMaterial;
    Seconds(0.1);
    EXPECT_GT(sprite->color().a, 0);
    EXPECT_LT(sprite->color().a, 1);
    ASSERT_TRUE(Until([this] { return !gm; }, 0.5)) << "reloaded";
    EXPECT_EQ(Scenes::ActiveName(), "Trellow");
    gm = FindObjectOfType<GameManagerTrellow>();
    ASSERT_TRUE(gm);
    EXPECT_FALSE(gm->isStarted);
    EXPECT_EQ(TextOf("Canvas/Menu/Records/Last"), "Last score: 9");
    EXPECT_EQ(TextOf("Canvas/Menu/Records/Best"), "Best score: 9");
    EXPECT_EQ(TextOf("Canvas/Score"), "Score: 0");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, TouchingAChainElementThatStillHasItsColliderEndsTheRun) {
    StartRun();
    auto dot = LooseDots().front();
    dot->isOnTrellow = true;  // on the chain, but never taken
    Seconds(0.35);
    ASSERT_TRUE(Take(dot));
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_FALSE(head->Enabled()) << "the head takes no more contacts";
    EXPECT_FALSE(dot->object().GetComponent<Collider2D>());
    EXPECT_EQ(Prefs::GetInt("Trellow_LASTSCORE", -1), 0);
    // Both shake.
    Seconds(0.5);
    EXPECT_NE(dot->transform().LocalScale(), Vec3(0.5f, 0.5f, 0));
    EXPECT_NE(gm->transform().LocalScale(), Vec3(1, 1, 1));
}

TEST_F(End, RunningIntoALinkLineEndsTheRunAndTheLinePulsesWithTheShake) {
    TwoPartsAcross();
    // A loose dot on the line before the head hides the head from the cast.
    auto dot = LooseDots().front();
    PlaceAt(dot, {0.4f, 2});
    PlaceAt(head, {-0.4f, 2});
    Frames(2);
    EXPECT_FALSE(gm->isGameOver);
    PlaceAt(dot, {-2, -4});
    Frames(1);
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_FALSE(second->Enabled());
    EXPECT_FALSE(gm->object().GetComponent<Collider2D>()->Enabled());
    EXPECT_EQ(Prefs::GetInt("Trellow_LASTSCORE"), 6);
    EXPECT_EQ(Sounds("GameOver"), 1);
    bool pulsed = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const Vec3 s = gm->transform().LocalScale();
        EXPECT_NEAR(second->line->startWidth, 0.05f * (s.x + s.y), 1e-5f);
        EXPECT_EQ(second->line->startWidth, second->line->endWidth);
        pulsed = pulsed || std::fabs(second->line->startWidth - 0.1f) > 0.02f;
    }
    EXPECT_TRUE(pulsed);
    ASSERT_TRUE(Until([this] { return !gm; }, 2)) << "reloaded";
}

TEST_F(End, ARunEndsOnceWhateverElseHitsTheHeadDuringTheShake) {
    Prefs::SetInt("GamePoint", 5);
    TwoPartsAcross();
    PlaceAt(head, {0, 2});  // across the second part's line
    Frames(1);
    ASSERT_TRUE(gm->isGameOver);
    Prefs::SetInt("Trellow_LASTSCORE", 99);  // a second end would write it again
    // The head shakes over a foreign collider and a part; both forms are called again.
    Obstacle({0, 2}, 1);
    head->SetEnabled(true);
    Frames(2);
    gm->GameOver(Ref<CircleTrellow>());
    gm->GameOver(second->line);
    gm->AddToList(gm->listCirles[1]);
    EXPECT_EQ(gm->point, 2);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 11);
    EXPECT_EQ(Prefs::GetInt("Trellow_LASTSCORE"), 99);
    EXPECT_EQ(Sounds("GameOver"), 1);
    ASSERT_TRUE(Until([this] { return !gm; }, 2.5)) << "reloaded";
    auto fresh = FindObjectOfType<GameManagerTrellow>();
    Seconds(3);
    EXPECT_TRUE(fresh) << "one reload";
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 11);
}

TEST_F(End, TheRecordsAndTheWalletFollowTheirRules) {
    struct Case {
        int best, wallet, dots;  // before, and the run's dots
        int bestAfter, walletAfter;
    } cases[] = {
        {0, 0, 4, 12, 12},                // a first run
        {30, 7, 2, 30, 13},               // not beaten: the best stays
        {6, 0, 2, 6, 6},                  // equal: the best stays
        {0, INT_MAX - 2, 3, 9, INT_MAX},  // the wallet never wraps
        {5, 0, 0, 5, 0},                  // nothing joined: last 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dots);
        Prefs::DeleteAll();
        Prefs::SetInt("Trellow_BESTSCORE", c.best);
        Prefs::SetInt("Trellow_LASTSCORE", 77);
        Prefs::SetInt("GamePoint", c.wallet);
        StartRun();
        gm->point = c.dots;
        gm->GameOver(Ref<CircleTrellow>());
        EXPECT_EQ(Prefs::GetInt("Trellow_LASTSCORE"), 3 * c.dots);
        EXPECT_EQ(Prefs::GetInt("Trellow_BESTSCORE"), c.bestAfter);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.walletAfter);
    }
    // A score too big for an int is kept at the largest one.
    EXPECT_EQ(UtilTrellow::ScoreOf(INT_MAX / 2), INT_MAX);
}

}  // namespace
}  // namespace dottailtest
