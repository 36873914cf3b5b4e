// Obstacles, walls and camera: the placing routine and its pools, the wall placement, the
// leaving-behind check, the other obstacle components and the shake.
#include "tests/games/wall-jump/WallJumpFixture.h"

#include <algorithm>

#include "games/wall-jump/CameraShake.h"
#include "games/wall-jump/Obstacles.h"

namespace walljumptest {
namespace {

std::vector<Ref<Object>> ActiveObstacles(GameManager& m) {
    std::vector<Ref<Object>> out;
    for (auto* pool : {&m.obstacleRectangleTemplateList, &m.obstacleCarreTemplateList})
        for (auto& o : *pool)
            if (o->ActiveSelf()) out.push_back(o);
    std::sort(out.begin(), out.end(),
              [](auto& a, auto& b) { return a->transform().Position().y < b->transform().Position().y; });
    return out;
}

TEST_F(WallJumpTest, ObstaclesArePlacedOnePerFrameFiveApartUpToEleven) {
    LoadAndStart();
    auto m = gm();
    ASSERT_EQ(m->GetCount(), 1);
    EXPECT_EQ(ActiveObstacles(*m)[0]->transform().Position().y, 30);
    Frames(9);
    EXPECT_EQ(m->GetCount(), 10);
    Frames(1);
    EXPECT_EQ(m->GetCount(), 11);
    Frames(60);  // nothing has been left behind yet: no more are placed
    EXPECT_EQ(m->GetCount(), 11);
    EXPECT_EQ(m->countSpawn, 11);
    auto placed = ActiveObstacles(*m);
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i]->transform().Position().y, 30 + 5 * float(i));
    EXPECT_EQ(placed.back()->transform().Position().y, 80);
}

TEST_F(WallJumpTest, SquaresStandInTheMiddleAndBarsReachInFromEitherWall) {
    SeedGlobalRandom(11);
    LoadAndStart();
    auto m = gm();
    int squares = 0, left = 0, right = 0;
    int seen = 0;
    // Switching every obstacle off keeps the routine placing one a frame.
    for (int frame = 0; frame < 900; ++frame) {
        for (auto& o : ActiveObstacles(*m)) {
            float x = o->transform().Position().x;
            if (o->Name().find("Carre") != std::string::npos) {
                ++squares;
                EXPECT_GE(x, -3);
                EXPECT_LT(x, 3);
            } else if (x > 0) {
                ++right;
                EXPECT_GE(x, 6);
                EXPECT_LT(x, 13);
            } else {
                ++left;
                EXPECT_GE(x, -13);
                EXPECT_LT(x, -6);
            }
            ++seen;
            o->SetActive(false);
        }
        Frames(1);
    }
    EXPECT_EQ(seen, m->countSpawn - m->GetCount());
    ASSERT_GT(seen, 400);
    // Two chances in three of a square; bars on both sides alike.
    EXPECT_NEAR(double(squares) / seen, 2.0 / 3, 0.06);
    EXPECT_NEAR(double(left) / (left + right), 0.5, 0.1);
    // The pools were enough: nothing was created during the run.
    EXPECT_EQ(m->obstacleRectangleTemplateList.size(), 20u);
    EXPECT_EQ(m->obstacleCarreTemplateList.size(), 20u);
}

TEST_F(WallJumpTest, AFullPoolGrowsByOneAndOtherwiseHandsOutItsFirstFreeCopy) {
    Load();
    auto m = gm();
    auto& bars = m->obstacleRectangleTemplateList;
    EXPECT_EQ(m->GetRectangle(), bars[0]);
    bars[0]->SetActive(true);
    bars[2]->SetActive(true);
    EXPECT_EQ(m->GetRectangle(), bars[1]);
    for (auto& b : bars) b->SetActive(true);
    Ref<Object> extra = m->GetRectangle();
    ASSERT_EQ(bars.size(), 21u);
    EXPECT_EQ(extra, bars.back());
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_EQ(extra->ParentPtr(), &m->object());
    EXPECT_EQ(m->obstacleCarreTemplateList.size(), 20u);
    m->DespawnAll();
    EXPECT_EQ(m->GetCount(), 0);
}

TEST_F(WallJumpTest, TheWallsStandAtEightyFivePercentOfTheHalfWidth) {
    struct Case {
        bool constant;
        float width;
        int screenW, screenH;
        float orthoSize;
        float wall;
    };
    for (const Case& c : {Case{true, 7, 1080, 1920, 14.5f, 5.95f}, Case{true, 10, 1080, 1920, 14.5f, 8.5f},
                          Case{false, 7, 1000, 2000, 5, 2.125f}, Case{false, 7, 1500, 1000, 5, 4.25f}}) {
        Screen::SetSize(c.screenW, c.screenH);
        Load();
        auto m = cameraManager();
        m->useContantWidth = c.constant;
        m->constantWidth = c.width;
        Camera::Main()->orthographicSize = c.orthoSize;
        m->PlaceWalls();
        EXPECT_NEAR(m->left->transform().Position().x, -c.wall, 1e-4f) << c.constant << " " << c.width;
        EXPECT_NEAR(m->right->transform().Position().x, c.wall, 1e-4f) << c.constant << " " << c.width;
        Fresh();
    }
    Screen::SetSize(1080, 1920);
    // As the scene has them: the ball slides on the faces half a unit inside.
    Load();
    EXPECT_EQ(FindObjectByPath("Main Camera/WallLeft")->transform().Position().x, -5.95f);
    EXPECT_EQ(FindObjectByPath("Main Camera/WallRight")->transform().Position().x, 5.95f);
}

TEST_F(WallJumpTest, AnObstacleSwitchesOffOnceTheBallIsPastItByMoreThanAScreenOver18) {
    LoadAndStart();
    Seconds(1);
    auto m = gm();
    float limit = 2 * Camera::Main()->orthographicSize / 1.8f;  // 16.1
    Vec3 b = BallPos();
    // Checked at once when switched on...
    auto& squares = m->obstacleCarreTemplateList;
    Ref<Object> far = Place(squares[18], {2.5f, b.y - limit - 0.3f});
    Ref<Object> near = Place(squares[19], {2.5f, b.y - limit + 0.3f});
    EXPECT_FALSE(far->ActiveSelf());
    EXPECT_TRUE(near->ActiveSelf());
    EXPECT_EQ(near->GetComponent<CheckIfOutOfScreen>()->size, 2 * Camera::Main()->orthographicSize);
    // ...then once a second: the climb takes the ball past the near one within 0.1 s, and
    // it goes at the next check.
    Seconds(0.9);
    EXPECT_TRUE(near->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(near->ActiveSelf());
    // Without a ball every obstacle counts as left behind.
    Ref<Object> ahead = Place(squares[17], {2.5f, BallPos().y + 20});
    EXPECT_TRUE(ahead->ActiveSelf());
    DestroyImmediate(Ref<Object>(&ball()->object()));
    Seconds(1.1);
    EXPECT_FALSE(ahead->ActiveSelf());
}

TEST_F(WallJumpTest, TheFarAwayAndTriggerSwitchesTurnTheirObjectOff) {
    Load();
    Ref<Object> close = Object::Create("Close");
    close->transform().SetPosition({6, 7.9f, 0});  // 9.9 from the ball at the origin
    close->AddComponent<DesactivateIfPlayerFarAway>();
    Ref<Object> far = Object::Create("Far");
    far->transform().SetPosition({6, 8.1f, 0});
    far->AddComponent<DesactivateIfPlayerFarAway>();
    Frames(1);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_FALSE(far->ActiveSelf());

    // A trigger in the ball's opening path.
    Ref<Object> gate = Object::Create("Gate");
    gate->transform().SetPosition({-2, 1, 0});
    auto box = gate->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    box->SetTrigger(true);
    gate->AddComponent<ObstacleDestroyer>();
    Click("Canvas/ButtonStart");
    ASSERT_TRUE(Until([&] { return !gate->ActiveSelf(); }, 0.5));
    EXPECT_EQ(gate->transform().Position(), Vec3(0));
    EXPECT_FALSE(ball()->isGameOver);
}

TEST_F(WallJumpTest, TheShakeJittersAroundItsStartForFiftyFramesAndKeepsAUnitRotation) {
    Load();
    Ref<Object> camera(&Camera::Main()->object());
    Vec3 origin = camera->transform().Position();
    StartRoutine(gm().Get(), CameraShake::Shake(camera, 0.1f));
    int frames = 1;
    bool moved = false;
    while (CameraShake::shakeIntensity > 0 && frames < 100) {
        Quat q = camera->transform().Rotation();
        EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1, 1e-5f);
        float d = glm::length(camera->transform().Position() - origin);
        EXPECT_LE(d, 0.1f + 1e-5f);
        moved |= d > 0;
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_TRUE(moved);
    // Not put back: the scene reloads after a game over anyway.
    Vec3 after = camera->transform().Position();
    Frames(5);
    EXPECT_EQ(camera->transform().Position(), after);
    // The game over shakes the camera.
    Fresh();
    LoadAndStart();
    Seconds(0.4);
    Vec3 before = Camera::Main()->transform().Position();
    ball()->LaunchGameOver();
    Frames(2);
    EXPECT_NE(Camera::Main()->transform().Position(), before);
}

}  // namespace
}  // namespace walljumptest
