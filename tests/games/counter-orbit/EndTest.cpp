// Catching and crashing: obstacles of a dot's own colour, of the other colour, the dots
// meeting, the records and the wallet, the contacts after the end, the sound switch and
// the reload.
#include <random>

#include "tests/games/counter-orbit/CounterOrbitFixture.h"

namespace counterorbittest {
namespace {

class End : public CounterOrbitTest {
protected:
    static Ref<Object> SpriteObject(const Ref<PlayerX>& p) { return Ref<Object>(&p->sr->object()); }
    static Ref<Object> SpriteObject(const Ref<ObstacleLogic>& o) { return Ref<Object>(&o->sr->object()); }
};

TEST_F(End, ADotCatchesObstaclesOfItsOwnColourOnItsEdgeForThreePointsEach) {
    StartEmptyRun();  // A at 22.5 degrees inside, B at -22.5 outside
    auto forA = Place(KqTYPE::A, true, 60);
    auto forB = Place(KqTYPE::B, false, 300);
    // A caught obstacle counts once: its collider goes off while it fades, then it is gone.
    ASSERT_TRUE(Until([&] { return gm->point == 6; }, 1));
    EXPECT_FALSE(forA->_collider->Enabled());
    EXPECT_FALSE(forB->_collider->Enabled());
    EXPECT_EQ(Text("ScorePanel/ScoreHolder/ScoreIngame"), "6");
    EXPECT_EQ(Sounds("Point"), 2);
    EXPECT_EQ(FindObjectsOfType<AutoDestroyParticle>().size(), 2u) << "a burst for each";
    Seconds(0.25);
    EXPECT_FALSE(forA);
    EXPECT_FALSE(forB);
    EXPECT_FALSE(gm->isGameOver);
    // An obstacle on the other edge is passed by.
    auto other = Place(KqTYPE::A, false, 110);
    Seconds(1.3);
    EXPECT_TRUE(other);
    EXPECT_TRUE(other->_collider->Enabled());
    EXPECT_EQ(gm->point, 6);
    // The bursts remove themselves once spent.
    Seconds(1.5);
    EXPECT_TRUE(FindObjectsOfType<AutoDestroyParticle>().empty());
}

TEST_F(End, AnObstacleOfTheOtherColourEndsTheRunWithThatDotAndThatObstaclePulsing) {
    Prefs::SetInt(hub::GameData::kGamePoint, 10);
    StartEmptyRun();
    gm->Add1Point();
    auto wrong = Place(KqTYPE::B, true, 60);
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 1.5));
    EXPECT_EQ(Sounds("Hit"), 1);
    EXPECT_EQ(Prefs::GetInt(Util::LAST_SCORE, -1), 3);
    EXPECT_EQ(Prefs::GetInt(Util::BEST_SCORE, -1), 9);
    EXPECT_EQ(Prefs::GetInt(hub::GameData::kGamePoint, -1), 13);
    EXPECT_EQ(Text("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n 3");
    EXPECT_EQ(Text("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n 9");
    // Both orbits stop where they are; taps do nothing; the two sprites pulse.
    const float angleA = a->GetRotation(), angleB = b->GetRotation();
    HopA();
    HopB();
    Frames(4);
    EXPECT_EQ(a->GetRotation(), angleA);
    EXPECT_EQ(b->GetRotation(), angleB);
    EXPECT_EQ(Sounds("Jump"), 0);
    EXPECT_GT(Scale(SpriteObject(a)), 100);
    EXPECT_GT(Scale(SpriteObject(wrong)), 100);
    EXPECT_EQ(Scale(SpriteObject(b)), 100);
}

TEST_F(End, TheDotsMeetingOnTheSameEdgeEndTheRunWithBothPulsing) {
    StartEmptyRun();
    HopB();  // both inside now: they meet at 180 degrees, 4 s after the start
    Seconds(3);
    EXPECT_FALSE(gm->isGameOver);
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 1));
    EXPECT_NEAR(Turn(0, a->GetRotation()), 180, 15);
    EXPECT_EQ(Sounds("Hit"), 1) << "the second dot's contact is ignored";
    Frames(3);
    EXPECT_GT(Scale(SpriteObject(a)), 100);
    EXPECT_GT(Scale(SpriteObject(b)), 100);
}

TEST_F(End, TheRecordsKeepTheBestOnlyWhenBeatenAndTheWalletNeverGoesBelowZero) {
    struct Case {
        int best, caught, wallet;
        int bestAfter, walletAfter;
    };
    for (const Case& c : {Case{0, 2, 10, 6, 16}, Case{9, 2, 0, 9, 6}, Case{6, 2, 0, 6, 6}, Case{5, 0, 4, 5, 4},
                          Case{5, 1, -20, 5, 0}}) {
        Fresh();
        Prefs::SetInt(hub::GameData::kGamePoint, c.wallet);
        StartRun(c.best);
        for (int i = 0; i < c.caught; ++i) gm->Add1Point();
        gm->GameOver(SpriteObject(a), SpriteObject(b));
        EXPECT_EQ(Prefs::GetInt(Util::LAST_SCORE, -1), 3 * c.caught) << c.best << "/" << c.caught;
        EXPECT_EQ(Prefs::GetInt(Util::BEST_SCORE, -1), c.bestAfter) << c.best << "/" << c.caught;
        EXPECT_EQ(Prefs::GetInt(hub::GameData::kGamePoint, -1), c.walletAfter) << c.wallet;
        gm->GameOver(SpriteObject(a), SpriteObject(b));
        EXPECT_EQ(Prefs::GetInt(hub::GameData::kGamePoint, -1), c.walletAfter) << "a second end pays nothing";
    }
}

// The pulse grows the dot's collider by half; what it reaches then must change nothing:
// the records and the pay are written already.
TEST_F(End, NothingIsCaughtOrScoredOnceTheRunIsOver) {
    StartEmptyRun();
    auto own = Place(KqTYPE::A, true, 60);
    ASSERT_TRUE(Until([&] { return glm::distance(Vec2(SpriteOf(a)), Vec2(own->spritepos)) < 0.45f; }, 1.5));
    ASSERT_TRUE(own->_collider->Enabled()) << "not touching yet";
    gm->GameOver(SpriteObject(a), SpriteObject(b));
    Seconds(0.3);
    EXPECT_GT(Scale(SpriteObject(a)), 120) << "the pulse has grown the dot";
    ASSERT_TRUE(own) << "caught after the end";
    EXPECT_TRUE(own->_collider->Enabled());
    gm->Add1Point();
    EXPECT_EQ(gm->point, 0);
    EXPECT_EQ(Sounds("Point"), 0);
    EXPECT_EQ(Prefs::GetInt(Util::LAST_SCORE, -1), 0);
    EXPECT_EQ(Text("ScorePanel/ScoreHolder/ScoreIngame"), "0");
}

TEST_F(End, WithTheSoundSwitchOffNothingIsHeardButTheRecordsAreWritten) {
    Prefs::SetInt(hub::GameData::kGameAudio, 1);
    StartEmptyRun();
    Place(KqTYPE::A, true, 60);
    Place(KqTYPE::B, true, 90);
    HopB();
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 2));
    EXPECT_EQ(gm->point, 3);
    EXPECT_EQ(Events("sound"), 0);
    EXPECT_EQ(Prefs::GetInt(Util::LAST_SCORE, -1), 3);
    EXPECT_EQ(Prefs::GetInt(hub::GameData::kGameAudio, 0), 1) << "and the switch is left as it is";
}

TEST_F(End, TheEndReloadsTheSceneByItsPlaceInTheListAndTheNextRunStartsAfresh) {
    StartEmptyRun();
    const int index = Scenes::ActiveIndex();
    gm->Add1Point();
    Place(KqTYPE::B, true, 60);
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 1.5));
    Seconds(0.5);  // the pulse
    EXPECT_TRUE(gm);
    EXPECT_LT(Camera::Main()->orthographicSize, 5) << "the camera closes in";
    ASSERT_TRUE(Until([&] { return !gm; }, 1.5));
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Kernwick");
    EXPECT_EQ(Scenes::ActiveIndex(), index);
    gm = FindObjectOfType<GameManager>();
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->COUNT_TURN, 2);
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_TRUE(Obstacles().empty());
    EXPECT_EQ(Text("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n3");
    EXPECT_EQ(Text("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n9");
    // The panel comes in again, and its play button starts the next run.
    Seconds(1.3);
    Click("ScorePanel/Menu/PlayHolder/Play");
    Seconds(0.35);
    EXPECT_EQ(Obstacles().size(), 2u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, TouchingSomethingElseOnlyLogsAWarning) {
    StartEmptyRun();
    Ref<Object> stray = Object::Create("Stray");
    stray->transform().SetPosition({SpriteOf(a).x, SpriteOf(a).y, 2});
    stray->AddComponent<CircleCollider2D>()->SetTrigger(true);
    Frames(2);
    EXPECT_TRUE(Logged("DOOnContactEnter with something else than an obstacle : Stray"));
    EXPECT_FALSE(gm->isGameOver);
}

// Random hopping is no way through: a few runs of random arrows each end soon, low.
TEST_F(End, RandomHoppingEndsTheRunSoon) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        Fresh();
        StartRun(9);
        std::mt19937 rng(seed);
        double t = 0;
        while (!gm->isGameOver && t < 60) {
            const int wait = 6 + int(rng() % 40);
            Frames(wait);
            t += wait / 60.0;
            if (gm->isGameOver) break;
            Key(rng() % 2 ? engine::Key::Left : engine::Key::Right);
        }
        EXPECT_TRUE(gm->isGameOver) << seed;
        EXPECT_LE(gm->point, 15) << seed;
    }
}

}  // namespace
}  // namespace counterorbittest
