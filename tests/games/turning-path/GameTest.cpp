// The turning-path game controller through the framework's real scene start: the
// construction, the path, the run, the taps, gates and coins, and the end of a run.
#include <algorithm>
#include <cmath>

#include "tests/games/turning-path/TurningPathFixture.h"

namespace turningpathtest {
namespace {

// On the staircase's centre line: lines along +z at x = 9k (z from 9k to 9k + 9), lines
// along +x at z = 9k + 9 (x from 9k to 9k + 9).
bool OnPath(Vec2 p) {
    const float e = 1e-3f;
    float k = std::floor(p.x / 9 + e);
    bool alongZ = std::abs(p.x - 9 * k) < e && p.y >= 9 * k - e && p.y <= 9 * k + 9 + e;
    float m = std::floor(p.y / 9 + e) - 1;
    bool alongX = std::abs(p.y - 9 * (m + 1)) < e && p.x >= 9 * m - e && p.x <= 9 * m + 9 + e;
    return alongZ || alongX;
}

TEST_F(TurningPathTest, TheSceneStartBuildsTheFrameworkThenTheGameAndItsMenu) {
    Load();
    ASSERT_TRUE(GameController::instance);
    EXPECT_TRUE(UpdateController::toUpdate);
    EXPECT_TRUE(UpdateController::toFixedStep);
    EXPECT_TRUE(UpdateController::updatables.Keys().empty());
    EXPECT_TRUE(UpdateController::fixedUpdatables.Keys().empty());
    EXPECT_EQ(GameController::platform, GameControllerFace::Platform::Phone);
    EXPECT_EQ(Settings::scene, Settings::Scene::Game);
    EXPECT_TRUE(UpdateController::IsGameCamera());
    EXPECT_FLOAT_EQ(CameraController::widthInMeters, 14.4f);
    EXPECT_NEAR(CameraController::heightInMeters, 25.6f, 1e-4);
    EXPECT_LE(Time::FixedDeltaTime(), 0.01f);

    auto& menu = *Game().startMenu;
    EXPECT_EQ(TextureOf(menu.play), "Textures/Interface/StartMenu/PlayButton");
    EXPECT_EQ(TextureOf(menu.sound), "Textures/Interface/StartMenu/SoundsOn");
    EXPECT_EQ(menu.play->positionInMeters(), Vec2(0, 1));
    EXPECT_EQ(menu.title->positionInMeters(), Vec2(0, 7));
    // The three round buttons stand 2.5 m above the bottom, symmetric about the centre.
    EXPECT_NEAR(menu.sound->positionInMeters().y - menu.sound->sizeInMeters().y / 2, -12.8f + 2.5f, 1e-4);
    EXPECT_NEAR(menu.shop->positionInMeters().x, -menu.exit->positionInMeters().x, 1e-4);
    EXPECT_TRUE(menu.play->sceneObject()->Name().find("GUIButton") != std::string::npos);
    EXPECT_TRUE(menu.title->sceneObject()->Name().find("GUIImage") != std::string::npos);

    ASSERT_TRUE(GameController::moneyText);
    EXPECT_EQ(GameController::moneyText->text(), "600");
    EXPECT_EQ(Prefs::GetInt("money"), 600);  // a fresh install's money, stored by its first read
    EXPECT_TRUE(GameController::background->isAddictedToCamera());

    // The theme starts 0.2 s later, as music.
    EXPECT_FALSE(UpdateController::theme);
    Seconds(0.25);
    ASSERT_TRUE(UpdateController::theme);
    EXPECT_EQ(Sounds("ThemeOstrev"), 1u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, ASecondSceneStartBuildsANewGameAndKeepsTheTables) {
    Load();
    auto first = GameController::instance;
    Load();
    EXPECT_NE(GameController::instance, first);
    EXPECT_TRUE(UpdateController::toFixedStep);
    EXPECT_TRUE(Game().startMenu && Game().startMenu->play);
    EXPECT_FALSE(LanguageController::languages.empty());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, ARunLaysTheStaircasePathWithOneGateOnEveryLaterLine) {
    Load();
    StartRun();
    auto& g = Game();
    ASSERT_EQ(g.groundBlocks.size(), 12u);
    const Vec3 first[] = {{0, 25, 0}, {0, 25, 3}, {0, 25, 6}, {0, 25, 9}, {3, 25, 9}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.groundBlocks[size_t(i)]->transform().Position(), first[i]) << i;
    EXPECT_EQ(g.groundBlocks[4]->transform().Position(), first[4]);
    EXPECT_EQ(g.changeDirectionPositions.front(), Vec2(0, 9));
    EXPECT_EQ(g.changeDirectionPositions[1], Vec2(9, 9));
    // Lines of three steps after the first: one gate each, on the line's second or
    // third cube, 3 m above it and thin along the line.
    ASSERT_GE(g.gates.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        Vec3 p = g.gates[k]->transform().Position();
        EXPECT_FLOAT_EQ(p.y, 28);
        Vec2 turn = g.changeDirectionPositions[k];
        bool alongX = k % 2 == 0;
        float along = alongX ? p.x - turn.x : p.z - turn.y;
        EXPECT_TRUE(along == 3 || along == 6) << k << " " << along;
        EXPECT_EQ(g.gates[k]->transform().LocalScale(), alongX ? Vec3(0.6f, 3, 3) : Vec3(3, 3, 0.6f));
        EXPECT_TRUE(g.gates[k]->GetComponent<BoxCollider3D>()->IsTrigger());
    }
    for (auto& b : g.groundBlocks) EXPECT_FALSE(b->GetComponent<BoxCollider3D>()->IsTrigger());
    EXPECT_EQ(GameController::ColorOf(g.groundBlocks[0]), GameController::BlockColor());
    // The shape rests on the first cube in colour 0, with a body that only follows the path.
    EXPECT_EQ(g.player->transform().Position(), Vec3(0, 27, 0));
    EXPECT_EQ(GameController::ColorOf(g.player), g.colors[0]);
    auto body = g.player->GetComponent<Body3D>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(body->Constraints(), uint32_t(FreezeRotation3D));
    EXPECT_EQ(GameController::scoreText->text(), "0");
}

TEST_F(TurningPathTest, TheShapeTurnsOnEveryTurningPointWhateverTheStepLength) {
    // Steps far longer than the 0.1 m window of a plain distance test: each move that
    // reaches a turning point snaps onto it and carries the rest along the new axis.
    for (float dt : {0.01f, 1 / 60.0f, 0.05f, 0.3f}) {
        Load();
        StartRun();
        auto& g = Game();
        UpdateController::toFixedStep = {};  // drive the steps by hand, no contacts
        g.playerSpeed = 7;
        float travelled = 0;
        while (travelled < 9 + 9 + 4.5f) {
            float speed = g.playerSpeed;
            g.PhysicsStep(dt);
            travelled += speed * dt;
            Vec2 p = g.playerPosition();
            ASSERT_TRUE(OnPath(p)) << "dt " << dt << " at " << p.x << ", " << p.y;
        }
        EXPECT_EQ(g.playerDirection, GameController::Direction::Z) << dt;
        EXPECT_GT(g.score(), 5) << dt;
        GameController::ResetStatics();
        framework::ResetFrameworkState();
    }
}

TEST_F(TurningPathTest, PassedCubesSinkScoreFourEachAndEveryTenthPaysACoin) {
    Load();
    StartRun();
    auto& g = Game();
    UpdateController::toFixedStep = {};
    Prefs::SetInt("money", 50);
    g.coinChance = 0;
    Ref<Object> firstCube = g.groundBlocks[0];
    while (g.score() < 1) g.PhysicsStep(0.01f);
    EXPECT_EQ(GameController::scoreText->text(), "4");
    EXPECT_EQ(g.groundBlocks.size(), 11u);  // one passed
    Frames(6);
    EXPECT_LT(firstCube->transform().Position().y, 25);  // sinking, 20 steps of 0.015 s
    Seconds(0.5);
    EXPECT_FALSE(firstCube->ActiveSelf());  // then back in its pool
    EXPECT_EQ(firstCube->transform().Position(), Vec3(0, -10, 0));
    while (g.score() < 10) g.PhysicsStep(0.01f);
    EXPECT_EQ(GameController::scoreText->text(), "40");
    EXPECT_EQ(Settings::money(), 51);
    EXPECT_EQ(GameController::moneyText->text(), "51");
    EXPECT_FLOAT_EQ(g.playerSpeed, GameController::Speed(10));
    // Topped up to 11 before every move; the move may pass one more.
    EXPECT_GE(g.groundBlocks.size(), 10u);
    EXPECT_LE(g.groundBlocks.size(), 11u);
}

TEST_F(TurningPathTest, SpeedRisesWithTheCubesPassedUpTo17) {
    struct Case {
        int n;
        float speed;
    } cases[] = {{0, 7}, {40, 8.65f}, {80, 11.06f}, {120, 13.88f}, {160, 17}, {400, 17}};
    for (auto c : cases) EXPECT_NEAR(GameController::Speed(c.n), c.speed, 0.01f) << c.n;
}

TEST_F(TurningPathTest, TapsCycleTheColourOnlyDuringARun) {
    Load();
    Tap(Vec2(0, -4));  // the menu: nothing to recolour, no button there
    EXPECT_FALSE(Game().isGameStarted);
    StartRun();
    auto& g = Game();
    int seen[4];
    for (int i = 0; i < 4; ++i) {
        Tap(Vec2(0, -4));
        seen[i] = g.playerColorIndex;
        EXPECT_EQ(GameController::ColorOf(g.player), g.colors[size_t(seen[i])]);
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(seen[3], 1);
}

TEST_F(TurningPathTest, MatchingGatesTurnGreyAndTheRunGoesOnThroughTheEngine) {
    Load();
    StartRun();
    auto& g = Game();
    int passedGates = 0;
    for (int frame = 0; frame < 60 * 6 && !g.isGameOver; ++frame) {
        MatchNextGate();
        auto before = g.gates;
        Frames(1);
        for (auto& gate : before) {
            if (std::find(g.gates.begin(), g.gates.end(), gate) != g.gates.end()) continue;
            ++passedGates;  // passed and sinking: entered in the right colour, so grey
            EXPECT_EQ(GameController::ColorOf(gate), GameController::PassedGateColor());
        }
    }
    EXPECT_FALSE(g.isGameOver);
    EXPECT_GE(passedGates, 3);
    EXPECT_GE(Sounds("SuccessOstrev"), size_t(passedGates));
    EXPECT_EQ(Sounds("FailOstrev"), 0u);
    EXPECT_GT(g.score(), 10);
    EXPECT_FLOAT_EQ(g.playerSpeed, GameController::Speed(g.score()));
    // The shape's body only follows the path: no contact ever lifts or drags it.
    EXPECT_FLOAT_EQ(g.player->transform().Position().y, 27);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, AtTopSpeedTheRunStaysOnThePathAndMakesNoNewObjects) {
    // Also with a physics step longer than the 1/85 s that a plain distance test needs.
    for (float step : {0.01f, 0.02f}) {
        Load();
        Time::SetFixedDeltaTime(step);
        StartRun();
        auto& g = Game();
        g.score(160);  // the next passed cube sets the top speed
        auto countObjects = [] {
            size_t n = 0;
            for (Object* root : SceneRoots())
                root->VisitSubtree(true, [&](const Object&) {
                    ++n;
                    return true;
                });
            return n;
        };
        auto play = [&](int frames) {
            for (int i = 0; i < frames && !g.isGameOver; ++i) {
                MatchNextGate();
                Frames(1);
                ASSERT_TRUE(OnPath(g.playerPosition())) << step << ": " << g.playerPosition().x << ", "
                                                        << g.playerPosition().y;
            }
        };
        play(60 * 4);
        EXPECT_FLOAT_EQ(g.playerSpeed, 17);
        const size_t warm = countObjects();
        const int scoreAtWarm = g.score();
        play(60 * 4);
        EXPECT_FALSE(g.isGameOver) << step;
        EXPECT_GE(g.score() - scoreAtWarm, 21) << step;  // 17 m/s for 4 s: 68 m, 22 cubes of 3 m
        EXPECT_LE(countObjects(), warm) << step;
        EXPECT_LE(g.groundBlocks.size(), 11u);
        EXPECT_EQ(Errors(), 0);
        GameController::ResetStatics();
        framework::ResetFrameworkState();
    }
}

TEST_F(TurningPathTest, AGateOfAnotherColourEndsTheRunAndPaysFourTimesTheScore) {
    Prefs::SetInt("GamePoint", 10);
    Prefs::SetInt("bestScore", 1000);
    Load();
    StartRun();
    auto& g = Game();
    ASSERT_TRUE(Until([&] {
        if (!g.gates.empty()) MissNextGate();
        return g.isGameOver;
    }));
    const int s = g.score();
    EXPECT_GT(s, 0);
    EXPECT_EQ(Sounds("FailOstrev"), 1u);
    EXPECT_FALSE(UpdateController::toFixedStep);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 10 + 4 * s);
    EXPECT_EQ(Prefs::GetInt("bestScore"), 1000);  // the larger stays
    // The shape and the path stop.
    Vec2 at = g.playerPosition();
    Seconds(0.5);
    EXPECT_EQ(g.playerPosition(), at);
    EXPECT_EQ(g.score(), s);
    // The game-over screen: "+S/10", the stored best, and the restart control 0.2 s after.
    ASSERT_TRUE(g.gameOver);
    EXPECT_EQ(g.gameOver->moneyLine->text(), "+" + std::to_string(s / 10));
    EXPECT_EQ(g.gameOver->bestLine->text(), "Best 1000");
    EXPECT_TRUE(g.gameOver->restart);
    EXPECT_EQ(g.gameOver->restartText->text(), "TAP TO RESTART");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TurningPathTest, TheEndOfARunStoresANewRecordAndIgnoresInputForTwoFrames) {
    Load();
    StartRun();
    auto& g = Game();
    UpdateController::toFixedStep = {};
    while (g.score() < 25) g.PhysicsStep(0.01f);
    g.EndLevel();
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 100);
    EXPECT_EQ(Prefs::GetInt("bestScore"), 100);
    EXPECT_EQ(g.gameOver->moneyLine->text(), "+2");
    EXPECT_EQ(g.gameOver->bestLine->text(), "New record");
    EXPECT_EQ(g.forbidLevel, 2);
    EXPECT_FALSE(g.gameOver->restart);  // not before 0.2 s
    Frames(1);
    EXPECT_EQ(g.forbidLevel, 1);
    Frames(1);
    EXPECT_EQ(g.forbidLevel, 0);
    Frames(5);
    EXPECT_EQ(g.forbidLevel, 0);  // it stays at 0, so Forbid() and Allow() keep working
    EXPECT_FALSE(g.IsForbidden());
    g.Forbid();
    EXPECT_TRUE(g.IsForbidden());
    g.Allow();
    g.Forbid("tutorial");
    EXPECT_TRUE(g.IsForbidden());
    g.Allow("tutorial");
    EXPECT_FALSE(g.IsForbidden());
}

TEST_F(TurningPathTest, InputIsIgnoredInTheTwoFramesAfterTheEnd) {
    Load();
    StartRun();
    auto& g = Game();
    UpdateController::toFixedStep = {};
    g.EndLevel();
    Seconds(0.3);  // the restart control is there
    ASSERT_TRUE(g.gameOver->restart);
    g.forbidLevel = 2;
    auto before = GameController::instance;
    Tap(Vec2(0, 3));  // both frames of the tap are blocked
    EXPECT_EQ(GameController::instance, before);
    Tap(Vec2(0, 3));
    EXPECT_NE(GameController::instance, before);
}

// A coin on the path just ahead of the player at the start of a run.
Ref<Object> CoinAhead() {
    auto coin = GamePullController::CreateCoin();
    coin->transform().SetLocalScale({30, 30, 30});
    coin->transform().SetEulerAngles({-90, 0, 0});
    coin->transform().SetPosition({0, 27, 2});
    return coin;
}

TEST_F(TurningPathTest, MoneyStopsAtTheCountersMaximum) {
    Prefs::SetInt("money", 2147483647 - 2);
    Load();
    StartRun();
    auto coin = CoinAhead();
    ASSERT_TRUE(Until([&] { return !coin->ActiveSelf(); }, 2));
    EXPECT_EQ(Settings::money(), 2147483647);
    EXPECT_EQ(GameController::moneyText->text(), "2147483647");
}

TEST_F(TurningPathTest, ACoinPaysFiveAndGoesBackToItsPool) {
    Load();
    StartRun();
    auto& g = Game();
    auto coin = CoinAhead();
    ASSERT_TRUE(Until([&] { return !coin->ActiveSelf(); }, 2));
    EXPECT_EQ(Settings::money(), 605);
    EXPECT_EQ(GameController::moneyText->text(), "605");
    EXPECT_EQ(Sounds("SuccessOstrev"), 1u);
    EXPECT_FALSE(g.isGameOver);
}

TEST_F(TurningPathTest, AnEditedShapePreferenceFallsBackToTheSphere) {
    for (int stored : {0, 5, -3}) {
        Prefs::SetInt("currentPrefab", stored);
        Load();
        StartRun();
        EXPECT_EQ(Game().playerNumber, 1) << stored;
        EXPECT_EQ(Game().player->Name().rfind("Player1", 0), 0u) << Game().player->Name();
        GameController::ResetStatics();
        framework::ResetFrameworkState();
    }
    Prefs::SetInt("currentPrefab", 4);
    Load();
    StartRun();
    EXPECT_EQ(Game().player->Name().rfind("Player4", 0), 0u);
    Vec3 e = Game().player->transform().EulerAngles();
    EXPECT_NEAR(e.x, 270, 1e-3);
    EXPECT_NEAR(e.y, 0, 1e-3);
    EXPECT_EQ(GameController::ColorOf(Game().player), Game().colors[0]);
}

}  // namespace
}  // namespace turningpathtest
