// The run: the staircase, hops and landings, the spike wall, game over and continue,
// through the real scene headless.
#include "StairHopFixture.h"
#include "games/stair-hop/DiamondLogic.h"
#include "games/stair-hop/MainCameraManager.h"

namespace stairhoptest {
namespace {

// Step x of spawn counter c: the first step (counter 0) is at x = 0.
float StepX(int c) { return 3.0f * float(c); }

TEST_F(StairHopTest, FirstInstallStaircaseStartsWithPlatformsAndTheBestMarker) {
    Load();
    auto m = gm();
    EXPECT_EQ(m->GetCount(), 50);
    EXPECT_EQ(int(m->obstacleRectangleList.size()), 50);
    // Counters 0..4 always hold a platform; no two gaps are ever adjacent.
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(PlatformAt(StepX(c))) << c;
    bool previousGap = false;
    for (int c = 0; c < m->countSpawn; ++c) {
        bool gap = !PlatformAt(StepX(c));
        EXPECT_FALSE(gap && previousGap) << "two gaps at counter " << c;
        previousGap = gap;
    }
    // best = last = 0: the first step carries the best marker and no last marker.
    auto first = PlatformAt(0);
    EXPECT_TRUE(first->bestScore->ActiveSelf());
    EXPECT_FALSE(first->lastScore->ActiveSelf());
    EXPECT_EQ(m->positionDisplayedBest, 0);
    EXPECT_EQ(m->positionDisplayedLast, -1);
    EXPECT_EQ(PlayerPos(), Vec3(0, 0.5f, 0));
}

TEST_F(StairHopTest, StepsAtTheStoredScoresHoldMarkedPlatformsEvenAfterAGap) {
    Prefs::SetInt("SCORE_BEST", 21);
    Prefs::SetInt("SCORE", 13);
    for (int seed = 0; seed < 4; ++seed) {
        SeedGlobalRandom(seed);
        Load();
        auto best = PlatformAt(StepX(21)), last = PlatformAt(StepX(13));
        ASSERT_TRUE(best && last) << "seed " << seed;
        EXPECT_TRUE(best->bestScore->ActiveSelf());
        EXPECT_TRUE(last->lastScore->ActiveSelf());
        int markers = 0;
        for (auto& p : gm()->obstacleRectangleList)
            markers += p->bestScore->ActiveSelf() + p->lastScore->ActiveSelf();
        EXPECT_EQ(markers, 2);
        App::Get().Reset();
    }
}

TEST_F(StairHopTest, ASpawnPassLaysStepsUntilFiftyAreActiveAndAtLeastOne) {
    Load();
    auto m = gm();
    int before = m->countSpawn;
    m->DoSpawn();  // 50 active already: exactly one step
    EXPECT_EQ(m->countSpawn, before + 1);
    for (int i = 0; i < 3; ++i) m->obstacleRectangleList[size_t(i)]->object().SetActive(false);
    m->DoSpawn();
    EXPECT_EQ(m->GetCount(), 50);
    EXPECT_GE(m->countSpawn, before + 4);
}

TEST_F(StairHopTest, FirstTouchStartsTheRunOnceAndIsAlsoTheFirstHop) {
    Load();
    int starts = 0;
    std::vector<int> points;
    GameManager::OnGameStart.Add(this, "count", [&] { ++starts; });
    GameManager::OnSetPoint.Add(this, "points", [&](int p) { points.push_back(p); });
    Seconds(1);
    TapLeft();
    Seconds(0.3);
    TapRight();
    Seconds(0.3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(points, (std::vector<int>{0, 4, 12}));  // the start, a short hop, a long hop
}

TEST_F(StairHopTest, AShortHopRisesAboveItsLandingAndTurnsTheBodyAQuarter) {
    Load();
    Seconds(1);
    std::vector<std::vector<float>> jumps;
    PlayerManager::OnPlayerJump.Add(this, "jump", [&](float t, float dx, float dy, float h) { jumps.push_back({t, dx, dy, h}); });
    auto p = player();
    Input::QueuePointerDown({200, 1500});
    Frames(1);  // the hop begins in this frame
    Input::QueuePointerUp();
    float peak = 0;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        peak = std::max(peak, PlayerPos().y);
    }
    EXPECT_NEAR(peak, 2.7f, 0.03f);
    EXPECT_EQ(PlayerPos(), Vec3(3, 2.5f, 0));
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0], (std::vector<float>{0.12f, 3, 2, 0.2f}));
    EXPECT_FALSE(p->isMoving());
    EXPECT_EQ(gm()->GetPoint(), 4);
    EXPECT_NEAR(p->spriteTransform->transform().EulerAngles().z, 270, 0.01f);
    for (int i = 0; i < 3; ++i) {
        TapLeft();
        Seconds(0.2);
    }
    // Four quarter turns: the same angle as at the start.
    float z = p->spriteTransform->transform().EulerAngles().z;
    EXPECT_TRUE(std::abs(z) < 0.01f || std::abs(z - 360) < 0.01f) << z;
}

TEST_F(StairHopTest, ALongHopClearsTwoStepsAndTouchesDuringAHopAreDropped) {
    Load();
    Seconds(1);
    TapRight();
    Input::QueuePointerDown({200, 1500});  // a second touch while in the air
    Frames(1);
    Input::QueuePointerUp();
    Seconds(0.3);
    EXPECT_EQ(PlayerPos(), Vec3(6, 4.5f, 0));
    EXPECT_EQ(gm()->GetPoint(), 8);
}

TEST_F(StairHopTest, LeavingAPlatformDropsItAndItReturnsToThePoolOnce) {
    Load();
    Seconds(1);
    auto first = PlatformAt(0);
    TapLeft();
    EXPECT_TRUE(first->IsDropping());
    first->DoMove();  // the wall meets it in the same drop
    // After its drop it is the first idle platform of the pool: the refill lays it far ahead,
    // without its marker and no longer dropping.
    ASSERT_TRUE(Until([&] { return first->transform().Position().x > 100; }, 3));
    Vec3 reused = first->transform().Position();
    EXPECT_TRUE(first->object().ActiveSelf());
    EXPECT_FALSE(first->IsDropping());
    EXPECT_FALSE(first->bestScore->ActiveSelf());
    EXPECT_EQ(gm()->GetCount(), 50);
    // The second drop died with the first: it never recycles the platform again.
    Seconds(2.5);
    EXPECT_EQ(first->transform().Position(), reused);
    EXPECT_TRUE(first->object().ActiveSelf());
}

TEST_F(StairHopTest, AMissedStepEndsTheRunAndSavesAndPaysTheScore) {
    hub::Singleton<hub::GameData>::Instance()->AddGamePoint(10);
    Load();
    Seconds(1.2);
    TapLeft();
    Seconds(0.3);  // 4 points; the wall is still well behind
    std::vector<std::string> order;
    GameManager::OnGameOverStarted.Add(this, "s", [&] { order.push_back("started@" + std::to_string(Time::FrameCount())); });
    GameManager::OnGameOverEnded.Add(this, "e", [&] { order.push_back("ended@" + std::to_string(Time::FrameCount())); });
    MissAStep(0);
    ASSERT_TRUE(Until([&] { return order.size() == 2; }, 2));
    int started = std::stoi(order[0].substr(8)), ended = std::stoi(order[1].substr(6));
    EXPECT_GE(ended - started, 60);
    EXPECT_LE(ended - started, 63);
    EXPECT_TRUE(player()->isGameOver);
    EXPECT_EQ(Prefs::GetInt("SCORE"), 4);
    EXPECT_EQ(Prefs::GetInt("SCORE_BEST"), 4);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 14);
    EXPECT_FALSE(wall()->isMoving);
    // The player falls by twice the camera's half-height over a second.
    float y0 = PlayerPos().y;
    Seconds(1.1);
    auto camera = Camera::Main();
    EXPECT_NEAR(y0 - PlayerPos().y, 2 * camera->orthographicSize, 0.6f);
}

TEST_F(StairHopTest, TheWallRunsAtItsLawAndCatchesAPlayerStandingStill) {
    Load();
    Seconds(1);
    auto w = wall();
    auto p = player();
    w->transform().SetPosition({p->transform().Position().x - 10, 0, 0});
    w->speed = 3;
    w->isMoving = true;
    float x0 = w->transform().Position().x;
    Frames(1);
    EXPECT_NEAR((w->transform().Position().x - x0) / Time::DeltaTime(), 15.03f, 0.05f);
    // Standing still, the player is caught; a missed step at the same time starts nothing new.
    int overs = 0;
    GameManager::OnGameOverStarted.Add(this, "n", [&] { ++overs; });
    ASSERT_TRUE(Until([&] { return p->isGameOver; }, 3));
    p->LaunchGameOver();
    Frames(2);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(w->isMoving);
}

TEST_F(StairHopTest, ContinueWithALifeStandsOnTheNearestSolidPlatformAheadAndTheWallWaits) {
    Load();
    MissAStep();
    ASSERT_TRUE(Until([&] { return FindObjectByPath("Canvas/GameOver")->ActiveSelf(); }, 2));
    Seconds(0.3);  // the panel is still fading in and the fall is running
    Vec3 fallen = PlayerPos();
    canvas()->OnClickedContinueWithLife();
    EXPECT_EQ(Prefs::GetInt("LIFE"), 2);
    EXPECT_EQ(TextOf("Canvas/HUD/Lives"), "x 2");
    // The step after the gap (the one the player missed is empty).
    Vec3 p = PlayerPos();
    EXPECT_EQ(p.y - PlatformAt(p.x)->transform().Position().y, 0.5f);
    EXPECT_GT(p.x, fallen.x);
    Seconds(1.2);
    EXPECT_EQ(PlayerPos(), p);  // the fall was stopped
    EXPECT_FALSE(FindObjectByPath("Canvas/GameOver")->ActiveSelf());
    // The wall waits back at the left edge of the view until the next hop.
    EXPECT_FALSE(wall()->isMoving);
    EXPECT_LT(wall()->transform().Position().x, p.x - 5);
    TapLeft();
    EXPECT_TRUE(wall()->isMoving);
    Seconds(0.3);
    EXPECT_FALSE(player()->isGameOver);
    EXPECT_EQ(PlayerPos().x, p.x + 3);
}

TEST_F(StairHopTest, AfterAContinueTheWaitingWallIsInViewAtTheLeftEdge) {
    Load();
    // A quick run first, so that the view has zoomed out behind a distant wall.
    Seconds(1.2);
    for (int i = 0; i < 12; ++i) {
        Vec3 p = PlayerPos();
        TapSide(bool(PlatformAt(p.x + 3)));
        ASSERT_TRUE(Until([&] { return !player()->isMoving(); }, 1));
    }
    MissAStep(0);
    ASSERT_TRUE(Until([&] { return FindObjectByPath("Canvas/GameOver")->ActiveSelf(); }, 2));
    Seconds(1.2);
    canvas()->OnClickedContinueWithLife();
    // The camera moves onto the new step and zooms in; the wall waits at its left edge.
    for (int f = 0; f < 90; ++f) {
        Frames(1);
        auto camera = Camera::Main();
        float left = camera->transform().Position().x - camera->orthographicSize * camera->Aspect();
        ASSERT_GE(wall()->transform().Position().x, left - 0.05f) << "frame " << f;
    }
    auto camera = Camera::Main();
    float left = camera->transform().Position().x - camera->orthographicSize * camera->Aspect();
    EXPECT_NEAR(wall()->transform().Position().x, left, 0.5f);
    EXPECT_FALSE(wall()->isMoving);
}

TEST_F(StairHopTest, ContinueSkipsDroppingPlatformsAndAfterwardsPaysTheWholeRunAgain) {
    Load();
    Seconds(1.2);
    TapLeft();
    Seconds(0.3);  // on step 1 with 4 points; step 0 drops away behind
    MissAStep();
    ASSERT_TRUE(Until([&] { return player()->isGameOver && FindObjectByPath("Canvas/GameOver")->ActiveSelf(); }, 2));
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 4);
    // The nearest platform ahead is dropping: the next one is taken.
    Vec3 at = PlayerPos();
    Ref<PlatformLogic> nearest;
    for (auto& pl : gm()->obstacleRectangleList)
        if (pl->object().ActiveSelf() && pl->transform().Position().x > at.x &&
            (!nearest || pl->transform().Position().x < nearest->transform().Position().x))
            nearest = pl;
    nearest->DoMove();
    player()->Continue();
    EXPECT_GT(PlayerPos().x, nearest->transform().Position().x);
    // The next game over pays the run's points again.
    Seconds(1);
    MissAStep();
    ASSERT_TRUE(Until([&] { return Prefs::GetInt("GamePoint") == 8; }, 3));
}

TEST_F(StairHopTest, DiamondsArePickedUpWithinATenthAndCountedAtOnce) {
    Load();
    Seconds(1);
    auto step1 = PlatformAt(3);
    step1->ActivateDiamond();
    int announced = -1;
    GameManager::OnSetDiamond.Add(this, "d", [&](int d) { announced = d; });
    TapLeft();
    Seconds(0.3);
    EXPECT_FALSE(step1->diamond->object().ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(TextOf("Canvas/HUD/Diamonds"), "x 1");
    // One 0.1 or more off the path stays.
    auto step2 = PlatformAt(6);
    step2->ActivateDiamond();
    step2->diamond->transform().SetLocalPosition({0.12f, 0.55f, 0});
    TapLeft();
    Seconds(0.3);
    EXPECT_TRUE(step2->diamond->object().ActiveSelf());
}

TEST_F(StairHopTest, ADiamondPickedUpAtTheCountersMaximumLeavesItThere) {
    Prefs::SetInt("DIAMOND", 2147483647);
    Load();
    Seconds(1);
    auto step1 = PlatformAt(3);
    step1->ActivateDiamond();
    TapLeft();
    Seconds(0.3);
    EXPECT_FALSE(step1->diamond->object().ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 2147483647);
}

TEST_F(StairHopTest, ANegativeDiamondCountIsRepairedToZeroWhenRead) {
    Prefs::SetInt("DIAMOND", -40);
    Load();
    EXPECT_EQ(Prefs::GetInt("DIAMOND"), 0);
    EXPECT_EQ(TextOf("Canvas/HUD/Diamonds"), "x 0");
    int raised = 0;
    GameManager::OnSetDiamond.Add(this, "d", [&](int) { ++raised; });
    gm()->diamond(0);  // the same value still announces (the coin sound)
    EXPECT_EQ(raised, 1);
}

TEST_F(StairHopTest, TheCameraZoomKeepsTheWallInViewAndSettlesAfterAGameOver) {
    Load();
    Seconds(1.5);  // past the intro zoom
    auto cm = FindObjectOfType<MainCameraManager>();
    auto camera = Camera::Main();
    EXPECT_TRUE(cm->canZoom);
    // The wall waits at the left edge of the first view, 8.4 behind: the view widens to keep it.
    EXPECT_NEAR(camera->orthographicSize, cm->GetDistance(), 0.05f);
    Vec3 c = camera->transform().Position();
    wall()->transform().SetPosition({c.x - 10, 0, 0});
    EXPECT_FLOAT_EQ(cm->GetDistance(), 20);
    camera->orthographicSize = 16;
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 16 + 4 * 10 * Time::DeltaTime(), 1e-3f);
    cm->isGameOver = true;
    camera->orthographicSize = 20;
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 20 - 5 * 2 * Time::DeltaTime(), 1e-3f);
}

}  // namespace
}  // namespace stairhoptest
