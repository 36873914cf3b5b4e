// The end of a run: dying on a hazard or smashing it in mid-leap, the records, the
// game-over counter, the wallet, the mended contacts after the end, and the reload.
#include <climits>

#include "engine/render/ParticleSystem.h"
#include "tests/games/ring-crossing/RingCrossingFixture.h"

namespace ringcrossingtest {
namespace {

class End : public RingCrossingTest {
protected:
    // The angle of the player's body a few degrees ahead on its orbit.
    float AheadOfPlayer(float degrees) { return AngleOf(PlayerBody()) + degrees; }
    void EndWith(int dots) {
        gm->point = dots;
        gm->GameOver(Ref<Object>(&player->sr->object()));
    }
};

TEST_F(End, TouchingAHazardWithoutLeapingEndsTheRunWhetherItOrbitsOrSlidesIn) {
    for (bool sliding : {false, true}) {
        SCOPED_TRACE(sliding ? "sliding in" : "orbiting");
        const int voices = Sounds("GameOverVoice");
        StartRun();
        auto h = StillHazardAt(AheadOfPlayer(12));
        h->is_jumping = sliding;
        ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 0.5));
        EXPECT_EQ(Sounds("GameOverVoice"), voices + 1);
        EXPECT_EQ(Prefs::GetInt("GAMEOVER_COUNT"), 1);
        EXPECT_TRUE(h) << "the hazard stays";
        // Everything stops; taps do nothing; the ball pulses and stays enlarged.
        const float angle = player->GetRotation();
        Leap();
        Seconds(0.55);
        EXPECT_EQ(Sounds("Metal"), 0);
        EXPECT_FLOAT_EQ(player->GetRotation(), angle);
        EXPECT_FLOAT_EQ(player->sr->transform().LocalScale().x, 1.5f);
        Prefs::DeleteAll();
    }
}

TEST_F(End, ALeapOntoAHazardSmashesItAndTheOthersBumpOnTheLanding) {
    StartUntouchableRun();
    PlayerCollider()->SetEnabled(true);
    CancelInvoke(gm.Get(), "InstantiateHazard");
    const Vec3 p = PlayerBody();
    auto target = StillHazardAt(AngleOf(-p) + 2);  // where the leap lands
    auto other = StillHazardAt(AngleOf(p) + 90);   // well away from both ends of the leap
    const float otherX = other->sr->transform().LocalPosition().x;
    Leap();
    ASSERT_TRUE(Until([] { return Sounds("Hit") == 1; }, 0.4));
    EXPECT_FALSE(gm->isGameOver);
    Frames(1);
    EXPECT_FALSE(target);
    auto burst = FindObjectOfType<ParticleSystem>();
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->startColor, gm->currentMainColor());
    // The other hazard bumps outward and back once.
    ASSERT_TRUE(Until([] { return Sounds("Metal") == 1; }, 0.3));
    EXPECT_TRUE(other->is_jumping);
    Seconds(0.22);
    EXPECT_NEAR(other->sr->transform().LocalPosition().x, otherX + 0.5f, 0.05f);
    Seconds(0.25);
    EXPECT_FALSE(other->is_jumping);
    EXPECT_NEAR(other->sr->transform().LocalPosition().x, otherX, 1e-4f);
    EXPECT_FALSE(gm->isGameOver);
}

TEST_F(End, TheGameOverStoresTheRecordsCountsAndPays) {
    struct Case {
        int best, count, wallet, dots;  // before, and the run's dots
        int bestAfter, countAfter, walletAfter;
    } cases[] = {
        {0, 0, 10, 14, 2, 1, 12},                   // 14 dots pay 2
        {2, 3, 0, 17, 2, 4, 2},                     // equal to the best: the best stays
        {5, 4, 0, 5, 5, 0, 0},                      // the fifth game over resets the counter
        {1, 7, -5, 12, 2, 0, 0},                    // the other game's 7 resets too; no wallet below 0
        {0, INT_MAX, INT_MAX, 6, 1, 0, INT_MAX},    // counts never wrap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dots);
        Prefs::DeleteAll();
        Prefs::SetInt("Vessiko_BESTSCORE", c.best);
        Prefs::SetInt("Vessiko_LASTSCORE", 99);
        Prefs::SetInt("GAMEOVER_COUNT", c.count);
        Prefs::SetInt("GamePoint", c.wallet);
        StartUntouchableRun();
        EndWith(c.dots);
        EXPECT_EQ(Prefs::GetInt("Vessiko_LASTSCORE"), c.dots / 6);
        EXPECT_EQ(Prefs::GetInt("Vessiko_BESTSCORE"), c.bestAfter);
        EXPECT_EQ(Prefs::GetInt("GAMEOVER_COUNT", -1), c.countAfter);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.walletAfter);
        EXPECT_EQ(Text("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n " + std::to_string(c.bestAfter));
        EXPECT_EQ(Text("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n " + std::to_string(c.dots / 6));
        EXPECT_FALSE(IsInvoking(gm.Get(), "InstantiateHazard"));
    }
}

// After the end the run takes nothing more: no dot, no set, no hazard, no smash, and the
// records and pay stay what the end wrote, through the whole pulse and zoom.
TEST_F(End, NothingCountsOnceTheRunHasEnded) {
    StartRun();
    Seconds(0.35);  // the dots are out
    CancelInvoke(gm.Get(), "InstantiateHazard");
    auto hazard = StillHazardAt(180);
    const int sounds = Sounds("Point") + Sounds("ReloadVoice");
    EndWith(14);  // one dot short of a set
    ASSERT_TRUE(gm->isGameOver);
    auto dots = Dots();
    ASSERT_EQ(dots.size(), 15u);
    player->DOOnContactEnter(dots[0]->_collider);  // a contact, as the pulse's bigger collider makes
    EXPECT_TRUE(dots[0]->_collider->Enabled()) << "the dot was not collected";
    dots[1]->DOCollect();
    EXPECT_EQ(gm->point, 14);
    EXPECT_EQ(Dots().size(), 15u);
    EXPECT_EQ(Hazards().size(), 1u);
    EXPECT_EQ(RoutineCount(gm.Get()), 0u) << "no colour fade";
    EXPECT_EQ(Sounds("Point") + Sounds("ReloadVoice"), sounds);
    player->is_jumping = true;
    player->DOOnContactEnter(hazard->sr->object().GetComponent<Collider2D>());
    Frames(1);
    EXPECT_TRUE(hazard) << "not smashed";
    EXPECT_EQ(Sounds("Hit"), 0);
    Seconds(1.4);
    EXPECT_EQ(Scenes::ActiveName(), "Vessiko");
    EXPECT_EQ(Prefs::GetInt("Vessiko_LASTSCORE"), 2);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 2);
}

TEST_F(End, ThePulseAndTheZoomLeadToTheIntroAgain) {
    Prefs::SetInt("Vessiko_BESTSCORE", 1);
    StartUntouchableRun();
    EndWith(18);
    Seconds(0.5);  // five pulses of 0.1 s
    auto cam = Camera::Main();
    EXPECT_FLOAT_EQ(player->sr->transform().LocalScale().x, 1.5f);
    Seconds(0.9);
    EXPECT_LT(cam->orthographicSize, 3) << "closing in";
    ASSERT_TRUE(Until([&] { return !gm; }, 0.3)) << "the scene reloads";
    Frames(1);
    auto fresh = FindObjectOfType<GameManagerVessiko>();
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->isGameOver);
    EXPECT_FALSE(fresh->player->object().ActiveSelf());
    EXPECT_EQ(Text("ScorePanel/Menu/BestHolder/Best/Text"), "Best\n 3");
    EXPECT_EQ(Text("ScorePanel/Menu/LastHolder/Last/Text"), "Last\n 3");
    EXPECT_TRUE(Dots().empty());
    EXPECT_TRUE(Hazards().empty());
    // The menu comes in again and its back button returns to the hub.
    Seconds(1.3);
    Click("ScorePanel/Menu/BackHolder/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, WithTheSoundOffNothingPlaysYetEverythingIsStored) {
    Prefs::SetInt("GameAudio", 1);
    StartRun();
    Leap();
    Seconds(0.3);
    Collect(6);
    StillHazardAt(AheadOfPlayer(12));
    ASSERT_TRUE(Until([&] { return gm->isGameOver; }, 0.5));
    EXPECT_EQ(Events("sound"), 0);
    EXPECT_EQ(Prefs::GetInt("Vessiko_LASTSCORE"), 1);
    EXPECT_EQ(Prefs::GetInt("GAMEOVER_COUNT"), 1);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 1);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1) << "the game never writes the sound switch";
    EXPECT_FALSE(Prefs::HasKey("GameMusic"));
}

// Random play is no way through: an idle ball and one tapped at random both meet a hazard.
TEST_F(End, NeitherIdleNorRandomTappingKeepsARunAlive) {
    for (int seed : {0, 1, 2}) {
        SCOPED_TRACE(seed);
        StartRun();
        Rng rng(seed);
        bool over = false;
        for (int i = 0; i < 60 * 60 && !over; ++i) {
            if (seed > 0 && rng.Next(40) == 0) Leap();
            else Frames(1);
            over = gm->isGameOver;
        }
        EXPECT_TRUE(over);
        EXPECT_LT(gm->point, 15 * 8) << "dies before the eighth set";
        Prefs::DeleteAll();
    }
}

}  // namespace
}  // namespace ringcrossingtest
