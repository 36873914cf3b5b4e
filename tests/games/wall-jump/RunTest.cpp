// The run: the title, the start and its lead-in, jumps, wall scoring, the obstacle that
// ends the run once, the records, the wallet and the reload, through the real scene.
#include "tests/games/wall-jump/WallJumpFixture.h"

#include "games/wall-jump/ScoreManager.h"

namespace walljumptest {
namespace {

constexpr float kX = 22, kY = 7;  // the scene's jump and climbing speeds

TEST_F(WallJumpTest, TheTitleShowsTheRecordsAndTheLivesAndFillsThePools) {
    struct Case {
        int storedLife;  // -1: never stored
        int storedBest;
        const char* lives;
        const char* best;
    };
    for (const Case& c : {Case{-1, -1, "x3", "best: 0"}, Case{5, 72, "x5", "best: 72"}, Case{0, 8, "x0", "best: 8"}}) {
        if (c.storedLife >= 0) Prefs::SetInt("LIFE", c.storedLife);
        if (c.storedBest >= 0) Prefs::SetInt(ScoreManager::kBestScore, c.storedBest);
        Load();
        EXPECT_EQ(TextOf("Canvas/HUD/Lives/Text"), c.lives);
        EXPECT_EQ(TextOf("Canvas/HUD/Best/Text"), c.best);
        EXPECT_EQ(TextOf("Canvas/HUD/Score"), "0");
        EXPECT_FALSE(Active("Canvas/HUD/Score"));
        EXPECT_TRUE(Active("Canvas/Title"));
        EXPECT_TRUE(Active("Canvas/ButtonStart"));
        EXPECT_TRUE(Active("Canvas/ButtonExit"));
        // 20 bars and 20 squares wait switched off under the manager.
        auto m = gm();
        EXPECT_EQ(m->obstacleRectangleTemplateList.size(), 20u);
        EXPECT_EQ(m->obstacleCarreTemplateList.size(), 20u);
        EXPECT_EQ(m->GetCount(), 0);
        for (auto& o : m->obstacleCarreTemplateList) EXPECT_EQ(o->ParentPtr(), &m->object());
        // The ball waits at the origin; the shown life count is never written.
        EXPECT_TRUE(ball()->Body()->IsKinematic());
        EXPECT_EQ(BallPos(), Vec3(0));
        EXPECT_FALSE(ball()->canJump);
        Frames(30);
        EXPECT_EQ(BallPos(), Vec3(0));
        EXPECT_EQ(Prefs::HasKey("LIFE"), c.storedLife >= 0);
        EXPECT_EQ(Errors(), 0);
        Fresh();
    }
}

TEST_F(WallJumpTest, StartHidesTheTitleAndLaunchesTheBallUpAndLeftWithALeadIn) {
    int starts = 0;
    GameManager::OnGameStarted.Add(this, "count", [&] { ++starts; });
    LoadAndStart();
    EXPECT_EQ(starts, 1);
    // The scene's bindings hid the title and both buttons; the score is shown.
    EXPECT_FALSE(Active("Canvas/Title"));
    EXPECT_FALSE(Active("Canvas/ButtonStart"));
    EXPECT_FALSE(Active("Canvas/ButtonExit"));
    EXPECT_TRUE(Active("Canvas/HUD/Score"));
    EXPECT_TRUE(ball()->Body()->IsDynamic());
    EXPECT_EQ(BallVelocity(), Vec2(-kX, kY));
    EXPECT_EQ(gm()->countSpawn, 1);
    EXPECT_TRUE(FindObjectByName("BurstStart"));
    EXPECT_EQ(Sounds("MusicGame"), 1);

    // A tap during the lead-in is ignored (the ball, still left of centre, would go right).
    Frames(3);
    ASSERT_LT(BallPos().x, 0);
    TapScreen();
    EXPECT_EQ(BallVelocity().x, -kX);
    EXPECT_EQ(Sounds("Jump"), 0);
    EXPECT_FALSE(ball()->canJump);

    Seconds(0.3);
    EXPECT_TRUE(ball()->canJump);
    ASSERT_TRUE(OnAWall());
    TapScreen();
    EXPECT_EQ(BallVelocity(), Vec2(kX, kY));
    EXPECT_EQ(Sounds("Jump"), 1);
}

TEST_F(WallJumpTest, ASecondStartWhileARunIsOnChangesNothing) {
    int starts = 0;
    GameManager::OnGameStarted.Add(this, "count", [&] { ++starts; });
    LoadAndStart();
    Seconds(2.1);
    // The start handler is bound again after 2 s; the button is hidden, but a press or a
    // call still reaches it.
    auto m = gm();
    ASSERT_GT(m->buttonStart->onClick.ListenerCount(), 0u);
    ASSERT_EQ(m->point, 8);
    int placed = m->countSpawn;
    m->buttonStart->Press();
    m->OnStart();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(m->point, 8);
    EXPECT_EQ(m->countSpawn, placed);
    EXPECT_EQ(RoutineCount(m.Get()), 1u);  // one placing routine
    // One obstacle leaves: one replaces it, not two.
    m->obstacleCarreTemplateList.front()->SetActive(false);
    for (auto& o : m->obstacleRectangleTemplateList) o->SetActive(false);
    int active = m->GetCount();
    Frames(2);
    EXPECT_EQ(m->GetCount(), active + 1);
    Frames(1);
    EXPECT_EQ(m->GetCount(), active + 2);
}

TEST_F(WallJumpTest, ATapSendsTheBallAcrossAwayFromItsHalf) {
    struct Case {
        float x;
        float vx;
    };
    for (const Case& c : {Case{0, -kX}, Case{0.5f, -kX}, Case{4.8f, -kX}, Case{-0.5f, kX}, Case{-4.8f, kX}}) {
        LoadAndStart();
        Seconds(0.4);
        Vec3 p = BallPos();
        ball()->transform().SetPosition({c.x, p.y, 0});
        ball()->Jump(c.x >= 0);  // what a tap asks at that position
        EXPECT_EQ(BallVelocity(), Vec2(c.vx, kY)) << c.x;
        ball()->transform().SetPosition({c.x, p.y, 0});
        ball()->Body()->SetVelocity({0, kY});
        Input::QueuePointerDown(ScreenPoint(0.5f, 0.7f));
        Frames(1);
        EXPECT_EQ(BallVelocity(), Vec2(c.vx, kY)) << "tap at x = " << c.x;
        Input::QueuePointerUp();
        Fresh();
    }
}

TEST_F(WallJumpTest, EachWallTouchScoresEightOnceWhileTheBallSlidesUp) {
    Prefs::SetInt(ScoreManager::kBestScore, 10);
    LoadAndStart();
    auto m = gm();
    ASSERT_TRUE(Until([&] { return m->point > 0; }, 1));
    EXPECT_EQ(m->point, 8);
    EXPECT_EQ(TextOf("Canvas/HUD/Score"), "8");
    EXPECT_EQ(TextOf("Canvas/HUD/Best/Text"), "best: 10");
    // The touch stopped the sideways motion; the burst sits at the contact, on the face.
    Ref<Object> burst = FindObjectByName("BurstWallLeft");
    ASSERT_TRUE(burst);
    EXPECT_NEAR(burst->transform().Position().x, -5.45f, 0.05f);

    // Sliding up the wall for a second scores nothing more, and the ball keeps climbing.
    float y0 = BallPos().y;
    Seconds(1);
    EXPECT_TRUE(OnAWall());
    EXPECT_NEAR(BallPos().x, -4.85f, 0.05f);
    EXPECT_NEAR(BallPos().y - y0, kY, 0.2f);
    EXPECT_EQ(m->point, 8);

    TapScreen();
    ASSERT_TRUE(Until([&] { return m->point > 8; }, 1));
    EXPECT_EQ(m->point, 16);
    EXPECT_TRUE(FindObjectByName("BurstWallRight"));
    // The best label follows the run once it passes the stored best; the store waits.
    EXPECT_EQ(TextOf("Canvas/HUD/Best/Text"), "best: 16");
    EXPECT_EQ(ScoreManager::GetBestScore(), 10);
    for (int i = 0; i < 4; ++i) {
        Seconds(0.1);
        TapScreen();
        int before = m->point;
        ASSERT_TRUE(Until([&] { return m->point > before; }, 1));
    }
    EXPECT_EQ(m->point, 48);
    EXPECT_EQ(m->point % 8, 0);
}

TEST_F(WallJumpTest, TheCameraFollowsTheBallsHeightOnlyDuringTheRun) {
    Load();
    auto c = cameraManager();
    Vec3 start = c->transform().Position();
    Frames(30);
    EXPECT_EQ(c->transform().Position(), start);
    Click("Canvas/ButtonStart");
    Seconds(1);
    Vec3 cam = c->transform().Position();
    EXPECT_EQ(cam.x, start.x);
    EXPECT_EQ(cam.z, start.z);
    EXPECT_NEAR(cam.y, BallPos().y, kY / 60 + 0.01f);  // set after this frame's physics
    EXPECT_GT(cam.y, 5);
    // The walls ride with the camera: the shaft has no end.
    EXPECT_NEAR(FindObjectByPath("Main Camera/WallLeft")->transform().Position().y, cam.y, 1e-3f);
}

// Puts a bar across the ball's way up its wall, a little above it.
Ref<Object> BlockTheWall(WallJumpTest& t, Ref<GameManager> m, Vec3 ball) {
    (void)t;
    Ref<Object> bar = m->GetRectangle();
    bar->transform().SetPosition({ball.x < 0 ? -9.0f : 9.0f, ball.y + 2, 0});
    bar->SetActive(true);
    return bar;
}

TEST_F(WallJumpTest, AnObstacleEndsTheRunOncePaysAndReloadsTheScene) {
    hub::Singleton<hub::GameData>::Instance()->AddGamePoint(100);
    Prefs::SetInt(ScoreManager::kBestScore, 8);
    int ends = 0;
    GameManager::OnGameEnded.Add(this, "count", [&] { ++ends; });
    LoadAndStart();
    auto m = gm();
    auto p = ball();
    auto camera = cameraManager();
    // Told after the camera and the ball: both have stopped.
    bool stopped = false;
    GameManager::OnGameEnded.Add(this, "stopped", [&] { stopped = camera->stopFollow && p->Body()->IsKinematic(); });
    Seconds(0.5);
    TapScreen();
    ASSERT_TRUE(Until([&] { return m->point == 16 && OnAWall(); }, 1));
    Ref<Object> bar = BlockTheWall(*this, m, BallPos());
    ASSERT_TRUE(Until([&] { return p->isGameOver; }, 1));

    // The ball stops where it met the bar (under it), out of the physics.
    float barBottom = bar->transform().Position().y - 0.45f;
    EXPECT_NEAR(BallPos().y, barBottom, 0.05f);
    EXPECT_TRUE(p->Body()->IsKinematic());
    EXPECT_EQ(BallVelocity(), Vec2(0));
    EXPECT_FALSE(p->object().GetComponent<Collider2D>()->Enabled());
    EXPECT_EQ(Sounds("GameOver"), 1);

    // During the pause: taps, a second contact and a second launch do nothing more.
    TapScreen();
    EXPECT_EQ(BallVelocity(), Vec2(0));
    EXPECT_FALSE(p->canJump && !p->isGameOver);
    p->LaunchGameOver();
    Collision2D again;
    again.object = bar;
    p->EngineCollisionEnter2D(again);
    EXPECT_EQ(Sounds("GameOver"), 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(m->point, 16);

    // A second later: records, wallet, and the scene again from its title.
    ASSERT_TRUE(Until([&] { return ends > 0; }, 1.2));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(ScoreManager::GetLastScore(), 16);
    EXPECT_EQ(ScoreManager::GetBestScore(), 16);
    EXPECT_TRUE(ScoreManager::GetLastScoreIsBest());
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 116);
    ASSERT_TRUE(Until([&] { return !m; }, 0.2));
    EXPECT_EQ(Scenes::ActiveName(), "Pelligrin");
    EXPECT_TRUE(Active("Canvas/Title"));
    EXPECT_TRUE(Active("Canvas/ButtonStart"));
    EXPECT_EQ(TextOf("Canvas/HUD/Best/Text"), "best: 16");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WallJumpTest, ARunWithoutAWallTouchStoresZeroAndPaysNothing) {
    hub::Singleton<hub::GameData>::Instance()->AddGamePoint(40);
    Prefs::SetInt(ScoreManager::kBestScore, 24);
    LoadAndStart();
    // A square in the ball's opening path, before the first wall.
    Place(gm()->GetCarre(), {-2.5f, 1.2f});
    ASSERT_TRUE(Until([&] { return ball()->isGameOver; }, 0.5));
    EXPECT_EQ(gm()->point, 0);
    ASSERT_TRUE(Until([] { return Prefs::HasKey(ScoreManager::kLastScore); }, 1.5));
    EXPECT_EQ(ScoreManager::GetLastScore(), 0);
    EXPECT_EQ(ScoreManager::GetBestScore(), 24);
    EXPECT_FALSE(ScoreManager::GetLastScoreIsBest());
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 40);
}

TEST_F(WallJumpTest, TheRecordsKeepTheBestAndMarkANewOne) {
    struct Case {
        int storedBest;  // -1: never stored
        int score;
        int best;
        int isNew;
    };
    for (const Case& c : {Case{-1, 0, 0, 0}, Case{-1, 8, 8, 1}, Case{16, 8, 16, 0}, Case{16, 16, 16, 0},
                          Case{16, 24, 24, 1}}) {
        Prefs::DeleteAll();
        if (c.storedBest >= 0) Prefs::SetInt(ScoreManager::kBestScore, c.storedBest);
        ScoreManager::SaveScore(c.score);
        EXPECT_EQ(ScoreManager::GetLastScore(), c.score);
        EXPECT_EQ(ScoreManager::GetBestScore(), c.best) << c.storedBest << " / " << c.score;
        EXPECT_EQ(Prefs::GetInt(ScoreManager::kLastIsBest, -1), c.isNew) << c.storedBest << " / " << c.score;
    }
}

TEST_F(WallJumpTest, ThePointsNeverWrapPastTheLargestInt) {
    Load();
    auto m = gm();
    m->point = 2147483640;
    m->Add1Point();
    EXPECT_EQ(m->point, 2147483647);
    EXPECT_EQ(TextOf("Canvas/HUD/Score"), "2147483647");
}

TEST_F(WallJumpTest, TheExitButtonReturnsToTheHub) {
    Load();
    Click("Canvas/ButtonExit");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(WallJumpTest, MusicAndEffectsObeyTheHubsSwitches) {
    struct Case {
        int audio, music;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        Prefs::SetInt("GameAudio", c.audio);
        Prefs::SetInt("GameMusic", c.music);
        LoadAndStart();
        Seconds(0.4);
        TapScreen();
        Place(gm()->GetCarre(), Vec2(BallPos()) + Vec2(0, 1.5f));
        ASSERT_TRUE(Until([&] { return ball()->isGameOver; }, 1));
        int on = c.music == 0, fx = c.audio == 0;
        EXPECT_EQ(Sounds("MusicMenu"), on) << c.audio << c.music;
        EXPECT_EQ(Sounds("MusicGame"), on) << c.audio << c.music;
        EXPECT_EQ(Sounds("Jump"), fx) << c.audio << c.music;
        EXPECT_EQ(Sounds("GameOver"), fx) << c.audio << c.music;
        Fresh();
    }
}

}  // namespace
}  // namespace walljumptest
