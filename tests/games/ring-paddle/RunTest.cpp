// The run: the start and try-again sequences, the records, the wallet, the sound button.
#include "tests/games/ring-paddle/RingPaddleFixture.h"

#include "hub/GameData.h"

namespace ringpaddletest {
namespace {

TEST_F(RingPaddleTest, TheMenuShowsTheRecordsAndPlayStartsAfterTheMenuStateAndOneSecond) {
    Prefs::SetInt(qv_GameManager::BestScoreKey, 42);
    Prefs::SetInt(qv_GameManager::GamesPlayedKey, 7);
    Load();
    EXPECT_EQ(TextOf("Canvas/Menu/Card/Best"), "BEST SCORE: 42");
    EXPECT_EQ(TextOf("Canvas/Menu/Card/Played"), "GAMES PLAYED: 7");
    EXPECT_FALSE(Active("GameRoot")) << "the field waits behind the menu";
    EXPECT_FALSE(Active(kGameOver));
    EXPECT_EQ(Errors(), 0);

    Click(kPlay);
    EXPECT_EQ(Prefs::GetInt(qv_GameManager::GamesPlayedKey), 8) << "counted at once";
    EXPECT_EQ(ad->TrysCount, 1);
    // 0.4 s into the menu's 0.5 s state it must still show, and 0.15 s later, at 0.55 s, it must
    // be gone with the field in its place.
    Seconds(kMenuIdle - 0.1);
    EXPECT_TRUE(Active(kMenu));
    Seconds(0.15);
    EXPECT_FALSE(Active(kMenu));
    EXPECT_TRUE(Active("GameRoot"));
    const Vec2 still = BallPos();
    // This reaches about 1.45 s after the click. The start is due at 1.5 s, the menu's 0.5 s plus
    // one second, and the next wait allows it up to 1.65 s.
    Seconds(0.9);
    EXPECT_FALSE(qv_GameManager::GameStarted);
    EXPECT_EQ(BallPos(), still) << "the ball waits for the end of the sequence";
    ASSERT_TRUE(Until([] { return qv_GameManager::GameStarted; }, 0.2));
    Frames(10);
    EXPECT_LT(BallPos().y, still.y) << "then falls";
    EXPECT_FLOAT_EQ(BallPos().x, 0);
}

TEST_F(RingPaddleTest, AMissEndsTheRunOncePaysTheScoreAndKeepsTheBestStoredAtOnce) {
    // A wallet that is not empty shows that the score is added to it: 100 + 3 = 103.
    Prefs::SetInt("GamePoint", 100);
    StartRun();
    // The paddle starts under the falling ball: the first return is free.
    ASSERT_TRUE(Until([&] { return gm->CurrentScore == 3; }, 3));
    EXPECT_EQ(Prefs::GetInt(qv_GameManager::BestScoreKey), 3) << "stored on the return, before any end";
    EXPECT_EQ(TextOf("Canvas/ScorePlate/Score"), "3");

    // Nobody turns the paddle: the ball leaves through the top of the ring.
    ASSERT_TRUE(UntilOver());
    EXPECT_GE(ball->DistanceFromCentre(), ball->DeathRadius);
    EXPECT_FALSE(qv_GameManager::GameStarted);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 103);
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Score"), "3");
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Best"), "BEST SCORE: 3");
    EXPECT_EQ(Sounds("GameOver"), 1);

    const Vec2 stopped = BallPos();
    Seconds(1);
    gm->OnGameOver();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 103) << "paid once per run";
    EXPECT_EQ(BallPos(), stopped) << "the ball stops where it is";
}

TEST_F(RingPaddleTest, TryAgainResetsAndRelaunchesWithinTheSceneAndCountsTheGame) {
    StartRun();
    ASSERT_TRUE(UntilOver());
    const int loads = Events("scene");
    // Turned away from its start, so the angle of 0 checked below can come only from the reset.
    paddle->transform().SetEulerAngles({0, 0, 40});
    Click(kTryAgain);
    EXPECT_EQ(gm->CurrentScore, 0);
    EXPECT_EQ(TextOf("Canvas/ScorePlate/Score"), "0");
    EXPECT_EQ(Prefs::GetInt(qv_GameManager::GamesPlayedKey), 2);
    EXPECT_EQ(ad->TrysCount, 2);
    EXPECT_EQ(BallPos(), Vec2(0, 0));
    EXPECT_NEAR(PaddleAngle(), 0, 1e-3);

    // Same timing as after Play, with the game-over panel in the menu's place: up at 0.4 s, gone
    // at 0.55 s, the run on between 1.45 s and 1.65 s.
    Seconds(kOverShow - 0.1);
    EXPECT_TRUE(Active(kGameOver)) << "the panel's state runs first";
    Seconds(0.15);
    EXPECT_FALSE(Active(kGameOver));
    Seconds(0.9);
    EXPECT_FALSE(qv_GameManager::GameStarted);
    ASSERT_TRUE(Until([] { return qv_GameManager::GameStarted; }, 0.2));
    EXPECT_EQ(ball->velocity, Vec2(0, -3.3f)) << "relaunched straight down";
    EXPECT_EQ(Events("scene"), loads) << "never reloaded";
    EXPECT_TRUE(Until([&] { return gm->CurrentScore == 3; }, 3));
}

TEST_F(RingPaddleTest, EveryFifthReturnRaisesTheSpeedUntilTheRunEnds) {
    StartRun();
    struct Step { int returns; float speed; int score; };
    int done = 0;
    // The returns are running totals, and `done` carries over between steps, so the step from 5 to
    // 9 makes four calls. Each return scores 3 and each fifth adds 2 to the speed: 10 returns give
    // 30 points and 3.3 + 2 + 2 = 7.3.
    for (const Step& s : {Step{4, 3.3f, 12}, Step{5, 5.3f, 15}, Step{9, 5.3f, 27}, Step{10, 7.3f, 30}, Step{15, 9.3f, 45}}) {
        // Called directly with no frames in between, so the moving ball cannot add a return of its
        // own.
        for (; done < s.returns; ++done) gm->OnBounce();
        EXPECT_FLOAT_EQ(gm->BallSpeed, s.speed) << s.returns << " returns";
        EXPECT_EQ(gm->CurrentScore, s.score);
        EXPECT_EQ(Prefs::GetInt(qv_GameManager::BestScoreKey), s.score);
    }
    EXPECT_EQ(changer->Count, 0) << "a change every 5 returns";
    gm->OnGameOver();
    EXPECT_FLOAT_EQ(gm->BallSpeed, 3.3f);
    EXPECT_EQ(gm->BounceCount, 0);
}

TEST_F(RingPaddleTest, AnAbandonedRunKeepsItsBestAndItsCountButPaysNothing) {
    // The first return's 3 stays below this best, and the second brings 6, which passes it.
    Prefs::SetInt(qv_GameManager::BestScoreKey, 5);
    StartRun();
    ASSERT_TRUE(Until([&] { return gm->CurrentScore == 3; }, 3));
    gm->OnBounce();
    EXPECT_EQ(Prefs::GetInt(qv_GameManager::BestScoreKey), 6);
    Click(kExit);
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Prefs::GetInt(qv_GameManager::BestScoreKey), 6);
    EXPECT_EQ(Prefs::GetInt(qv_GameManager::GamesPlayedKey), 1);
    // Leaving by the exit button is not a game over, so the 6 points stay out of the wallet.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 0);
}

TEST_F(RingPaddleTest, TheSoundButtonDrivesTheHubFlagTheIconAndTheListenerUntilTheHub) {
    // The flag reads the other way round from its name: 1 is silent and 0 is audible, as the
    // volume and the icon below show.
    Prefs::SetInt("GameAudio", 1);
    Load();
    auto icon = Find("Canvas/Corner/Sound/Icon")->GetComponent<UiImage>();
    EXPECT_FALSE(gm->audioEnable);
    EXPECT_EQ(Settings().listenerVolume, 0);
    EXPECT_EQ(icon->SpriteName(), "volume-off");

    Click(kSound);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 0);
    EXPECT_EQ(Settings().listenerVolume, 1);
    EXPECT_EQ(icon->SpriteName(), "volume-up");

    Click(kSound);
    EXPECT_EQ(Prefs::GetInt("GameAudio"), 1);
    EXPECT_EQ(Settings().listenerVolume, 0);
    // With the hub's flag off the end plays no game-over sound.
    Click(kPlay);
    ASSERT_TRUE(UntilOver());
    EXPECT_EQ(Sounds("GameOver"), 0);

    Click(kExit);
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    // The flag was left at 1 by the second click, so the volume of 1 comes from leaving the game,
    // not from the setting.
    EXPECT_EQ(Settings().listenerVolume, 1) << "the hub is not left silent";
}

}  // namespace
}  // namespace ringpaddletest
