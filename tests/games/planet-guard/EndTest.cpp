// Lives and the game over: the explosion, the slow motion a second later, the records
// and the wallet, the panels back; the next run from try again; the way back to the hub
// while paused or in the slow motion.
#include <climits>

#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

class End : public PlanetGuardTest {
protected:
    // A quiet run whose craft waits at the bottom, out of the way of enemies from above.
    void StartStillRun(int lives) {
        StartQuietRun();
        planet->Lives = planet->DefaultLives = lives;
        craft->SetEnabled(false);
        craft->Player->transform().SetLocalEulerAngles({0, 0, 180});
        for (const auto& d : gm->ExtraDefenses) d->SetActive(false);
    }
    // `n` craft hits' worth of score, through the score manager as an enemy gives it.
    void Score(int n) {
        for (int i = 0; i < n; ++i) score->AddScore(2);
    }
    // An enemy into the planet from above; true once it has hit.
    bool HitPlanet(int slot) { return UntilGone(Send(slot, 0, 3.5f)); }
};

TEST_F(End, WithOneLifeTheFirstPlanetHitEndsTheRunAndTheMenuComesBack) {
    Prefs::SetInt("GamePoint", 7);
    StartStillRun(1);
    Score(3);
    for (int i = 0; i < 4; ++i) Send(i + 1, 90, 8);  // still on their way
    ASSERT_TRUE(HitPlanet(0));
    EXPECT_FALSE(gm->isPlaying);
    EXPECT_EQ(planet->Lives, 0);
    ASSERT_TRUE(planet->cacheExplosion);
    EXPECT_EQ(planet->cacheExplosion->transform().Position(), planet->transform().Position());
    EXPECT_TRUE(Flying().empty()) << "every enemy put away";
    EXPECT_EQ(RoutineCount(spawner.Get()), 0u);
    // The records and the wallet: 2 points a craft hit, factor 1.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 13);
    EXPECT_EQ(Prefs::GetInt(kBestKey), 6);
    EXPECT_EQ(TextOf(kBest), "BEST SCORE: 6");
    EXPECT_EQ(TextOf(kLast), "6") << "the finished run's score stays on the card";
    EXPECT_EQ(TextOf(kScore), "SCORE:0");
    EXPECT_EQ(score->m_CurrentLevel, 0);
    // Both panels, without the play button: the next run starts from try again.
    EXPECT_TRUE(Active("Menu/MainPanel"));
    EXPECT_TRUE(Active("Menu/GameOverPanel"));
    EXPECT_FALSE(Active(kPlay));
    EXPECT_TRUE(gm->GameOverAnim->GetBool("show"));
    Seconds(2);
    EXPECT_TRUE(Active(kTryAgain));
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 13) << "paid once";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, ARunEndsOnlyWhenTheLivesReachExactlyNone) {
    StartStillRun(3);
    ASSERT_TRUE(HitPlanet(0));
    ASSERT_TRUE(HitPlanet(1));
    EXPECT_TRUE(gm->isPlaying);
    EXPECT_EQ(planet->Lives, 1);
    EXPECT_FALSE(planet->cacheExplosion);
    ASSERT_TRUE(HitPlanet(2));
    EXPECT_FALSE(gm->isPlaying);
    // Only craft hits score: planet hits paid nothing.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 0);
    EXPECT_FALSE(Prefs::HasKey(kBestKey)) << "a score of 0 beats no best";
}

TEST_F(End, TheBestIsRaisedOnlyWhenBeatenAndTheWalletStopsAtTheIntRange) {
    struct Case {
        int best, wallet, hits;
        int bestAfter, walletAfter;
    } cases[] = {
        {10, 0, 2, 10, 4},                 // lower
        {8, 5, 4, 8, 13},                  // a tie keeps it
        {3, 0, 5, 10, 10},                 // beaten
        {0, INT_MAX - 3, 3, 6, INT_MAX},   // the wallet saturates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        Prefs::SetInt(kBestKey, c.best);
        Prefs::SetInt("GamePoint", c.wallet);
        StartStillRun(1);
        Score(c.hits);
        ASSERT_TRUE(HitPlanet(0));
        EXPECT_EQ(Prefs::GetInt(kBestKey), c.bestAfter);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.walletAfter);
        EXPECT_EQ(TextOf(kBest), "BEST SCORE: " + std::to_string(c.bestAfter));
    }
}

TEST_F(End, TimeSlidesIntoSlowMotionASecondAfterTheGameOverAndPauseHoldsIt) {
    StartStillRun(1);
    ASSERT_TRUE(HitPlanet(0));
    EXPECT_FALSE(time->slowMo);
    Seconds(1.1);
    EXPECT_TRUE(time->slowMo);
    // Eased by a fixed share each frame: down, never below 0.05.
    float last = Time::TimeScale();
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        EXPECT_LT(Time::TimeScale(), last);
        last = Time::TimeScale();
    }
    EXPECT_LT(last, 0.3f);
    EXPECT_GT(last, 0.05f);
    // Paused: 0, held; resumed: 1, then eased down again.
    Click(kPause);
    EXPECT_TRUE(time->isPause());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Active("Pause/PausePanel"));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Active("Pause/PausePanel/Content/Card/Resume")) << "the panel animates at time scale 0";
    Click("Pause/PausePanel/Content/Card/Resume");
    EXPECT_FALSE(time->isPause());
    EXPECT_LT(Time::TimeScale(), 1);
    EXPECT_GT(Time::TimeScale(), 0.95f);
    Seconds(3);
    EXPECT_LT(Time::TimeScale(), 0.2f);
    EXPECT_TRUE(Until([] { return !Active("Pause/PausePanel/Content"); }, 1)) << "nothing unseen takes a press";

    // Try again: the explosion goes, the lives come back, time eases back to 1.
    Click(kTryAgain);
    Quiet();
    EXPECT_TRUE(gm->isPlaying);
    EXPECT_FALSE(time->slowMo);
    EXPECT_FALSE(planet->cacheExplosion);
    EXPECT_EQ(planet->Lives, planet->DefaultLives);
    const float start = Time::TimeScale();
    EXPECT_LT(start, 0.2f) << "no jump back";
    Seconds(1);
    EXPECT_GT(Time::TimeScale(), start);
    Seconds(5);
    EXPECT_GT(Time::TimeScale(), 0.95f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, PausingStopsTheRunAndTheCraftUntilResumed) {
    StartQuietRun();
    auto e = Send(0, 90, 6);
    Frames(1);
    Click(kPause);
    ASSERT_TRUE(time->isPause());
    const Vec3 p = e->transform().Position();
    const float angle = CraftAngle();
    Seconds(1);
    Tap(0.5f, 0.85f);  // on the dim, clear of the card's buttons
    Press(0.5f, 0.85f);
    Seconds(0.5);
    Release();
    EXPECT_EQ(e->transform().Position(), p);
    EXPECT_FLOAT_EQ(CraftAngle(), angle);
    EXPECT_TRUE(craft->rotateToRight) << "presses ignored while paused";
    Click("Pause/PausePanel/Content/Card/Resume");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Seconds(0.2);
    EXPECT_NE(e->transform().Position(), p);
    EXPECT_TRUE(craft->rotateToRight) << "the resume press is not a turn";
}

TEST_F(End, TheExitButtonReturnsToTheHubWhilePausedOrInSlowMotionWithTimeAtOne) {
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        Prefs::SetInt("GameAudio", 1);  // the listener paused too
        StartStillRun(1);
        ASSERT_TRUE(HitPlanet(0));
        Seconds(2.5);
        ASSERT_LT(Time::TimeScale(), 0.6f);
        if (paused) {
            Click(kPause);
            Click("Pause/PausePanel/Content/Card/Exit");
        } else {
            Click("Menu/MainPanel/Content/Buttons/Exit");
        }
        Frames(2);
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(AudioListenerSettings::Paused());
    }
}

TEST_F(End, TheBestBannerShowsOnceARunAtTheFirstScoreThatBeatsTheStoredBest) {
    struct Case {
        int best, firstShownAt;
    } cases[] = {{0, 2}, {10, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        Prefs::SetInt(kBestKey, c.best);
        StartStillRun(1);
        int shownAt = -1;
        for (int s = 2; s <= 20; s += 2) {
            score->AddScore(2);
            if (Active("Hud/BestBanner") && shownAt < 0) shownAt = s;
            Frames(1);
        }
        EXPECT_EQ(shownAt, c.firstShownAt);
        EXPECT_EQ(TextOf("Hud/BestBanner/Card/Text"), "NEW BEST SCORE!");
        // Shown for four seconds, then put away; not again this run.
        Seconds(3.5);
        EXPECT_TRUE(Active("Hud/BestBanner"));
        ASSERT_TRUE(Until([] { return !Active("Hud/BestBanner"); }, 1.5));
        score->AddScore(2);
        Frames(1);
        EXPECT_FALSE(Active("Hud/BestBanner"));
    }
}

TEST_F(End, BannersShownWhenTheRunEndsArePutAwayAndShowAgainNextRun) {
    // Left to their timers, the slow motion would keep them over the menu's title.
    Prefs::SetInt(kBestKey, 0);
    StartStillRun(1);
    Score(5);  // past the best and into level 2
    ASSERT_TRUE(Active("Hud/BestBanner"));
    ASSERT_TRUE(Active("Hud/LevelBanner"));
    ASSERT_TRUE(HitPlanet(0));
    EXPECT_FALSE(Active("Hud/BestBanner"));
    EXPECT_FALSE(Active("Hud/LevelBanner"));
    Seconds(2);
    EXPECT_FALSE(Active("Hud/BestBanner"));
    EXPECT_FALSE(Active("Hud/LevelBanner"));

    Click(kTryAgain);
    Quiet();
    Seconds(3);
    Score(6);  // 12, past the stored 10
    EXPECT_TRUE(Active("Hud/BestBanner"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, TheLevelTableRaisesTheLevelAtItsThresholdsAndAnnouncesAllButTheFirstAndLast) {
    StartStillRun(1);
    ASSERT_EQ(score->Levels.size(), 5u);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(score->Levels[size_t(i)].PoinNeeded, 10 * i);
    EXPECT_EQ(score->m_CurrentLevel, 0) << "until the first score";
    std::vector<std::pair<int, int>> levels;  // (score, level) at each change
    std::vector<std::string> announced;
    int level = 0;
    for (int s = 2; s <= 50; s += 2) {
        score->AddScore(2);
        if (score->m_CurrentLevel != level) levels.emplace_back(s, level = score->m_CurrentLevel);
        if (Active("Hud/LevelBanner") && (announced.empty() || announced.back() != TextOf("Hud/LevelBanner/Card/Text")))
            announced.push_back(TextOf("Hud/LevelBanner/Card/Text"));
        Frames(1);
    }
    const std::vector<std::pair<int, int>> expected{{2, 1}, {10, 2}, {20, 4}};
    EXPECT_EQ(levels, expected) << "3 at 20 and at once 4, the last, in the same scan";
    EXPECT_EQ(announced, (std::vector<std::string>{"NEW LEVEL: 2", "NEW LEVEL: 3"}));
    EXPECT_FLOAT_EQ(score->SpeedIncrement(), score->Levels[4].SpeedIncrement);
}

}  // namespace
}  // namespace planetguardtest
