// What an enemy meets: the craft (2 points and a floating "+1"), a defence (the whole
// defence goes), the planet (a life); the flight itself and the speed bonus that only a
// first flight takes.
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Text.h"
#include "games/planet-guard/qv_FloatingText.h"
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

// Flies single pooled enemies at the craft, a defence or the planet and checks what each contact
// changes: score, lives, sounds, burst, camera and the active state of the objects. Each test
// starts a quiet run, parks the craft and clears whatever else could stand in the flight path. It
// then launches an enemy and, where a hit is expected, waits until that enemy is gone before
// reading results. The last two tests watch the flight and the speed instead.
class Contact : public PlanetGuardTest {
protected:
    // Holds the craft still at `degrees` (counter-clockwise from up).
    void PutCraftAt(float degrees) {
        // With its component off the craft no longer turns, so the angle set next holds, yet it
        // still takes hits.
        craft->SetEnabled(false);
        craft->Player->transform().SetLocalEulerAngles({0, 0, degrees});
    }
    static std::vector<Ref<qv_FloatingText>> Floating() { return FindObjectsOfType<qv_FloatingText>(); }
    // Defences out of the way of a test that aims at the planet.
    void ClearDefenses() {
        for (const auto& d : gm->ExtraDefenses) d->SetActive(false);
    }
};

TEST_F(Contact, AnEnemyThatMeetsTheCraftScoresTwoAndShowsPlusOneFloatingAwayFromThePlanet) {
    struct Case {
        float at;
        bool rises;
    } cases[] = {{0, true}, {180, false}};
    StartQuietRun();
    // A defence in the path would take the enemy first, and no points would be scored.
    ClearDefenses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        PutCraftAt(c.at);
        // Both cases share one run, so the checks compare with values read on each pass: the score
        // goes 0 to 2, then 2 to 4.
        const int before = score->m_currentScore;
        const int lives = planet->Lives;
        const int sounds = Sounds("Destroy1") + Sounds("Destroy2");
        auto e = Send(0, c.at, 6);
        ASSERT_TRUE(UntilGone(e));
        EXPECT_EQ(score->m_currentScore, before + 2);
        EXPECT_EQ(TextOf(kScore), "SCORE:" + std::to_string(before + 2));
        EXPECT_EQ(planet->Lives, lives);
        EXPECT_EQ(Sounds("Destroy1") + Sounds("Destroy2"), sounds + 1);
        EXPECT_EQ(score->ScoreAnim->GetCurrentAnimatorStateInfo(0).name, "point");
        // The burst where the enemy was, gone after 1.5 s.
        auto burst = FindObjectByName("HitBurst");
        ASSERT_TRUE(burst);
        EXPECT_NEAR(glm::length(burst->transform().Position() - AtAngle(c.at, 2.1f)), 0, 0.8f);
        auto texts = Floating();
        // Exactly one text is right on the second pass too, because the loop ends by waiting for
        // the first to be destroyed.
        ASSERT_EQ(texts.size(), 1u);
        auto text = texts[0];
        EXPECT_EQ(text->m_Text->GetText(), "+1") << "for two points, as the game has it";
        EXPECT_EQ(text->object().Parent()->Name(), "FloatingParent");
        const float y0 = text->transform().Position().y;
        Seconds(1);
        EXPECT_EQ(text->transform().Position().y > y0, c.rises);
        // At 60 frames a second the text moves 1.25 units a frame, so a tolerance of 3 allows
        // about two frames.
        EXPECT_NEAR(std::abs(text->transform().Position().y - y0), 75, 3) << "75 units a second";
        EXPECT_FLOAT_EQ(text->m_Text->color.a, 1) << "at full opacity for two seconds";
        // 2.5 s have now passed, half a second into the fade.
        Seconds(1.5);
        EXPECT_FALSE(burst);
        EXPECT_LT(text->m_Text->color.a, 0.6f);
        ASSERT_TRUE(Until([&] { return !text; }, 1));
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Contact, AnEnemyThatMeetsADefenceTakesTheWholeDefenceUntilTheNextRun) {
    StartQuietRun();
    PutCraftAt(180);
    auto defense = gm->ExtraDefenses[0];
    // Must come before the moon's position is read: a turning defence would carry the moon off the
    // line the enemy is about to fly.
    defense->GetComponent<qv_AutoRotation>()->SetEnabled(false);
    const Vec3 moon = defense->Find("Moon")->transform().Position();
    auto e = Pooled(0);
    // 1.8 times the moon's position lies on the same line from the centre but further out, so the
    // enemy meets the moon on its way in.
    e->transform().SetPosition(moon * 1.8f);
    e->object().SetActive(true);
    ASSERT_TRUE(UntilGone(e));
    EXPECT_FALSE(defense->ActiveSelf());
    EXPECT_EQ(score->m_currentScore, 0);
    EXPECT_EQ(planet->Lives, planet->DefaultLives);
    EXPECT_EQ(Sounds("Destroy1") + Sounds("Destroy2"), 1);
    EXPECT_TRUE(FindObjectByName("HitBurst"));
    // The next run brings it back.
    planet->Lives = 1;
    // With one life left this hit ends the run; it comes from 90, clear of the craft at 180.
    Send(1, 90, 3);
    ASSERT_TRUE(Until([&] { return !gm->isPlaying; }, 3));
    Seconds(1.6);
    Click(kTryAgain);
    EXPECT_TRUE(defense->ActiveSelf());
}

TEST_F(Contact, AnEnemyThatReachesThePlanetCostsALifeAndPlaysTheHitAnimation) {
    StartQuietRun();
    ClearDefenses();
    PutCraftAt(180);
    const int lives = planet->Lives;
    auto e = Send(0, 0, 5);
    ASSERT_TRUE(UntilGone(e));
    EXPECT_EQ(planet->Lives, lives - 1);
    EXPECT_EQ(planet->PlanetAnim->GetCurrentAnimatorStateInfo(0).name, "hit");
    EXPECT_EQ(Sounds("PlanetHit"), 1);
    EXPECT_EQ(score->m_currentScore, 0);
    EXPECT_TRUE(gm->isPlaying);
    Frames(1);
    EXPECT_NE(Camera::Main()->transform().LocalPosition(), qv_Shaker::Instance->originPosition) << "shaken";
    Seconds(1);
    EXPECT_EQ(Camera::Main()->transform().LocalPosition(), qv_Shaker::Instance->originPosition) << "at rest again";
    EXPECT_EQ(Camera::Main()->transform().LocalRotation(), qv_Shaker::Instance->originRotation);
}

TEST_F(Contact, AnEnemyFliesStraightAtItsTargetAndStaysWithinHalfAUnitOfIt) {
    StartQuietRun();
    ClearDefenses();
    PutCraftAt(180);
    // Without its collider the planet cannot end the flight, so the enemy's stop at its target can
    // be seen.
    planet->object().GetComponent<Collider2D>()->SetEnabled(false);
    auto e = Send(0, 60, 6);
    Frames(2);
    const Vec3 a = e->transform().Position();
    Seconds(0.5);
    const Vec3 b = e->transform().Position();
    EXPECT_NEAR(glm::length(b - a), e->Speed * 0.5f, 0.1f);
    // Along the line to the planet's centre, facing it.
    EXPECT_NEAR(glm::dot(glm::normalize(b - a), glm::normalize(-a)), 1, 1e-3f);
    Seconds(4);
    ASSERT_TRUE(e->object().ActiveSelf());
    const Vec3 p = e->transform().Position();
    EXPECT_LE(glm::length(p), 0.5f);
    Seconds(1);
    // Exact equality: the enemy must stand still, not hover around the target.
    EXPECT_EQ(e->transform().Position(), p) << "it stays";
    const Vec3 facing = e->transform().Right();
    // A dot product above 0.99 means within about 8 degrees of the centre.
    EXPECT_GT(glm::dot(facing, -glm::normalize(p)), 0.99f);
}

TEST_F(Contact, APooledEnemyTakesTheSpeedBonusOfItsFirstFlightOnly) {
    StartQuietRun();
    // Pool slot 5 has not flown yet.
    auto e = Pooled(5);
    // Read before the first flight, while the speed holds no bonus.
    const float base = e->Speed;
    score->m_CurrentLevel = 2;
    Send(5, 0, 9);
    Frames(1);
    EXPECT_FLOAT_EQ(e->Speed, base + score->Levels[2].SpeedIncrement);
    e->object().SetActive(false);
    // A second bonus, added or swapped in from level 4, would show in the speed checked below.
    score->m_CurrentLevel = 4;
    Send(5, 0, 9);
    Frames(2);
    EXPECT_FLOAT_EQ(e->Speed, base + score->Levels[2].SpeedIncrement) << "later flights keep it";
    // Its trail fades in again after a second at each flight.
    EXPECT_FLOAT_EQ(e->TrailImage->color.a, 0);
    Seconds(1.5);
    // Half a second into the fade, the trail is visible but still below half opacity.
    EXPECT_GT(e->TrailImage->color.a, 0.1f);
    EXPECT_LT(e->TrailImage->color.a, 0.5f);
}

}  // namespace
}  // namespace planetguardtest
