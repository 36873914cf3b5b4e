// Runs of the tunnel through the real scene: start, points and their three scales, the
// end of a run, the records and the wallet, and a second run in the same scene.
#include "engine/render/Material.h"
#include "hub/GameData.h"
#include "tests/games/tunnel-turn/TunnelTurnFixture.h"

namespace tunnelturntest {
namespace {

TEST_F(TunnelTurnTest, TheSceneOpensOnItsMenuWithTheGameSettings) {
    Load();
    EXPECT_EQ(Errors(), 0);
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_EQ(MenuAlpha(), 1.0f);
    EXPECT_TRUE(canvas()->menu->interactable);
    EXPECT_FALSE(Active("Canvas/Score"));
    EXPECT_FALSE(Active("Canvas/TextTutoDesktop"));
    EXPECT_FALSE(Active("Canvas/TextTutoMobile"));
    EXPECT_EQ(TextOf("Canvas/Menu/LastScore/Text"), "LAST\nSCORE\n0");
    EXPECT_EQ(TextOf("Canvas/Menu/BestScore/Text"), "BEST\nSCORE\n0");
    EXPECT_EQ(Settings().gravity3d, Vec3(0, -30, 0));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Settings().ambient.color, Color::White());
    // The camera keeps 11 units behind the ball, on the axis.
    EXPECT_EQ(Camera::Main()->transform().Position(), Vec3(0, 0, -11));
    // The walls scroll from the first frame on, at the resting speed.
    Frames(30);
    EXPECT_NEAR(gm()->wallMaterial->GetTextureOffset("_MainTex").y, float(-Time::SceneTime() * 0.5), 1e-4);
    // Leaving for the hub gives the next subsystem the default gravity back.
    SwitchTo("MainMenu");
    EXPECT_EQ(Settings().gravity3d, EngineSettings().gravity3d);
}

TEST_F(TunnelTurnTest, ARunOfSevenShowsSeventyAndStoresAndPaysAHundredAndFive) {
    Prefs::SetInt("GamePoint", 40);
    Load();
    StartRun();
    EXPECT_EQ(TextOf("Canvas/Score"), "0");
    ASSERT_TRUE(PlayUntil([&] { return gm()->point() == 7; }, true, 60)) << "points " << gm()->point();
    EXPECT_EQ(TextOf("Canvas/Score"), "70");
    EXPECT_TRUE(Active("Canvas/Score"));
    EXPECT_EQ(Sounds("Point"), 7);
    // Into the next obstacle.
    ASSERT_TRUE(PlayUntil([&] { return gm()->isGameOver; }, false, 20));
    EXPECT_EQ(gm()->point(), 7);
    EXPECT_EQ(Prefs::GetInt("GrindlowLAST_SCORE"), 105);
    EXPECT_EQ(Prefs::GetInt("GrindlowBEST_SCORE"), 105);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 145);
    EXPECT_FALSE(gm()->player->ActiveSelf());
    EXPECT_TRUE(FindObjectByName("Explosion"));
    // The records are on the menu as it comes back, a second after the hit.
    EXPECT_EQ(TextOf("Canvas/Menu/LastScore/Text"), "LAST\nSCORE\n105");
    EXPECT_EQ(TextOf("Canvas/Menu/BestScore/Text"), "BEST\nSCORE\n105");
    Seconds(0.9);
    EXPECT_EQ(MenuAlpha(), 0.0f);
    Seconds(0.3);
    EXPECT_GT(MenuAlpha(), 0.0f);
    EXPECT_EQ(gm()->point(), 0);
    EXPECT_FALSE(gm()->audioSource->IsPlaying());
    ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 2));
    Frames(1);
    EXPECT_FALSE(Active("Canvas/Score"));
    Seconds(1.2);
    EXPECT_FALSE(FindObjectByName("Explosion")) << "the explosion stays a few seconds only";
}

TEST_F(TunnelTurnTest, ARunWithoutAPassStoresZeroKeepsTheBestAndPaysNothing) {
    Prefs::SetInt("GamePoint", 40);
    Prefs::SetInt("GrindlowBEST_SCORE", 300);
    Load();
    EXPECT_EQ(TextOf("Canvas/Menu/BestScore/Text"), "BEST\nSCORE\n300");
    StartRun();
    ASSERT_TRUE(PlayUntil([&] { return gm()->isGameOver; }, false, 20));
    EXPECT_EQ(Prefs::GetInt("GrindlowLAST_SCORE"), 0);
    EXPECT_TRUE(Prefs::HasKey("GrindlowLAST_SCORE"));
    EXPECT_EQ(Prefs::GetInt("GrindlowBEST_SCORE"), 300);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 40);
    EXPECT_EQ(TextOf("Canvas/Menu/LastScore/Text"), "LAST\nSCORE\n0");
}

TEST_F(TunnelTurnTest, APassedObstacleScoresOnceAndGoes) {
    Load();
    StartRun();
    ASSERT_TRUE(PlayUntil([&] { return gm()->point() == 1; }, true, 20));
    Frames(1);
    EXPECT_EQ(gm()->point(), 1);
    EXPECT_EQ(Sounds("Point"), 1);
    // The scored one is gone: every obstacle left is still ahead of the camera's 1 unit.
    for (const auto& o : Obstacles()) EXPECT_GT(Z(o), -10.0f);
}

TEST_F(TunnelTurnTest, TheRunEndsOnceHoweverOftenItIsEnded) {
    Prefs::SetInt("GamePoint", 10);
    Load();
    StartRun();
    gm()->_point = 3;
    gm()->GameOver();
    gm()->GameOver();
    Frames(1);
    gm()->GameOver();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 55);
    EXPECT_EQ(Prefs::GetInt("GrindlowLAST_SCORE"), 45);
    EXPECT_FALSE(gm()->ObstacleRoutineRunning());
}

// A routine of the last run that waited at the obstacle cap saw fewer obstacles once play
// destroyed them, and spawned beside the new run's own.
TEST_F(TunnelTurnTest, ARestartRunsOneObstacleRoutine) {
    Load();
    gm()->maxObstacles = 2;
    StartRun();
    ASSERT_TRUE(Until([&] { return Obstacles().size() == 2; }, 5));
    Seconds(0.5);  // the routine now waits at the cap
    gm()->GameOver();
    EXPECT_FALSE(gm()->ObstacleRoutineRunning());
    ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 3));
    StartRun();
    EXPECT_TRUE(gm()->ObstacleRoutineRunning());
    Frames(3);
    EXPECT_EQ(Obstacles().size(), 1u) << "the leftovers go, and one new obstacle comes";
    Seconds(1.5);
    EXPECT_EQ(Obstacles().size(), 1u);
    Seconds(0.6);
    EXPECT_EQ(Obstacles().size(), 2u);
}

TEST_F(TunnelTurnTest, ASecondRunStartsCleanInTheSameScene) {
    Load();
    StartRun();
    ASSERT_TRUE(PlayUntil([&] { return gm()->point() == 1; }, true, 20));
    ASSERT_TRUE(PlayUntil([&] { return gm()->isGameOver; }, false, 20));
    EXPECT_EQ(Prefs::GetInt("GrindlowBEST_SCORE"), 15);
    ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f; }, 3));
    const size_t left = Obstacles().size();
    EXPECT_GT(left, 0u) << "obstacles in the tunnel keep moving after the hit";
    StartRun();
    EXPECT_TRUE(gm()->player->ActiveSelf());
    EXPECT_EQ(TextOf("Canvas/Score"), "0");
    Frames(1);
    EXPECT_EQ(Obstacles().size(), 1u);
    EXPECT_EQ(Scenes::ActiveName(), "Grindlow");
    ASSERT_TRUE(PlayUntil([&] { return gm()->isGameOver; }, false, 20));
    EXPECT_EQ(Prefs::GetInt("GrindlowLAST_SCORE"), 0);
    EXPECT_EQ(Prefs::GetInt("GrindlowBEST_SCORE"), 15);
}

// Random play: holding one half of the screen or the other for random spells does not
// last; a player who aims dodges the same obstacles.
TEST_F(TunnelTurnTest, RandomTurningSoonHitsAnObstacle) {
    Load();
    StartRun();
    Rng rng(7);
    for (int spell = 0; spell < 60 && !gm()->isGameOver; ++spell) {
        const int side = rng.Next(3);
        if (side < 2) Press(side == 0 ? 0.2f : 0.8f, 0.6f);
        Seconds(0.1 + rng.NextDouble() * 0.6);
        if (side < 2) Release();
    }
    EXPECT_TRUE(gm()->isGameOver);
    EXPECT_LT(gm()->point(), 5);
}

}  // namespace
}  // namespace tunnelturntest
