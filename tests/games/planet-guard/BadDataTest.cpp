// Scene data that breaks the game's rules: no lives, an empty level table, enemies
// without clips, a shake preset that is not there. Each is read in the safe way with
// one warning, and play goes on.
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

class BadData : public PlanetGuardTest {
protected:
    static int Said(const std::string& text) {
        int n = 0;
        for (const auto& l : Log::Captured()) n += l.message.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(BadData, APlanetWithoutLivesHasOneSoTheFirstHitEndsTheRun) {
    Load();
    Ref<Object> o = Object::Create("Other planet");
    o->SetActive(false);
    auto p = o->AddComponent<qv_Planet>();
    p->Lives = 0;
    o->SetActive(true);
    EXPECT_EQ(p->Lives, 1);
    EXPECT_EQ(p->DefaultLives, 1);
    EXPECT_EQ(Said("Lives is 0, read as 1"), 1);
    p->DoDamage();
    EXPECT_EQ(p->Lives, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BadData, AnEmptyLevelTableGivesNoSpeedBonusAndIsSaidOnce) {
    StartQuietRun();
    score->Levels.clear();
    score->AddScore(2);  // no level to move to
    auto a = Pooled(6), b = Pooled(7);
    const float sa = a->Speed, sb = b->Speed;
    Send(6, 0, 9);
    Send(7, 90, 9);
    Frames(2);
    EXPECT_FLOAT_EQ(a->Speed, sa);
    EXPECT_FLOAT_EQ(b->Speed, sb);
    EXPECT_EQ(Said("the level table is empty"), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BadData, AnEnemyWithoutClipsStillHitsSilentlyAndSaysSoOnce) {
    StartQuietRun();
    craft->SetEnabled(false);
    for (const auto& d : gm->ExtraDefenses) d->SetActive(false);
    auto e = Pooled(0);
    e->DestroySound.clear();
    e->PlanelHitSound.clear();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(UntilGone(Send(0, 0, 5)));  // the craft, twice
    EXPECT_EQ(score->m_currentScore, 4);
    craft->Player->transform().SetLocalEulerAngles({0, 0, 180});
    ASSERT_TRUE(UntilGone(Send(0, 0, 4)));  // the planet
    EXPECT_EQ(planet->Lives, planet->DefaultLives - 1);
    EXPECT_EQ(Sounds("Destroy1") + Sounds("Destroy2") + Sounds("PlanetHit"), 0);
    EXPECT_EQ(Said("DestroySound holds no clip"), 1);
    EXPECT_EQ(Said("PlanelHitSound holds no clip"), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BadData, AShakePresetThatIsNotThereShakesNothing) {
    Load();
    Seconds(0.1);
    auto shaker = qv_Shaker::Instance;
    const Vec3 rest = Camera::Main()->transform().LocalPosition();
    shaker->Do(7);
    Frames(2);
    EXPECT_EQ(Camera::Main()->transform().LocalPosition(), rest);
    EXPECT_EQ(Said("no shake preset 7"), 1);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace planetguardtest
