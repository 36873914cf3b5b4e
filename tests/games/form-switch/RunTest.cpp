// A run of the form switch in its real scene: the menu, the drop-in and the camera, the
// hop loop and the cubes it leaves, the shapes cycling with taps, a passed door, and the
// hop loop waiting for a path that has fallen behind.
#include <algorithm>

#include "tests/games/form-switch/FormSwitchFixture.h"

namespace formswitchtest {
namespace {

class Run : public FormSwitchTest {};

TEST_F(Run, TheMenuShowsTheSharedRecordsAndPlayDropsThePieceIn) {
    // As the flip runner left them: the two games share these keys.
    Prefs::SetInt("BEST_SCORE", 30);
    Prefs::SetInt("LAST_SCORE", 12);
    Load();
    EXPECT_EQ(TextOf(kBest), "Best\n 30");
    EXPECT_EQ(TextOf(kLast), "Last\n 12");
    EXPECT_EQ(TextOf(kScore), "0");
    for (auto& s : player->shapes) EXPECT_FALSE(s->ActiveSelf()) << "no shape before a tap";
    for (auto& s : player->shadows) EXPECT_FALSE(s->ActiveSelf());
    auto cam = Camera::Main();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->object().Parent()->Name(), "CameraRig");
    EXPECT_TRUE(cam->orthographic);
    const Vec3 camPos = cam->transform().Position();

    Play();
    EXPECT_EQ(Sounds("FX_Start"), 1);
    EXPECT_TRUE(player->shapes[0]->ActiveSelf()) << "the first shape";
    EXPECT_FALSE(cam->object().Parent()) << "the camera stays where it was while the piece drops";
    EXPECT_GT(player->transform().Position().y, 5) << "from ten above";
    Seconds(0.5);
    EXPECT_EQ(cam->transform().Position(), camPos);
    EXPECT_FALSE(player->shadows[0]->ActiveSelf());
    ASSERT_TRUE(Until([&] { return CameraFollowsPiece(); }, 0.6)) << "it lands after a second";
    EXPECT_NEAR(player->transform().Position().y, 0, 1e-4f);
    EXPECT_TRUE(player->shadows[0]->ActiveSelf());
    EXPECT_EQ(cam->transform().Position(), camPos) << "parented where it stands";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Run, ThePieceHopsCubeByCubeAndTheCubesItLeavesSinkAndGo) {
    StartRun();
    auto cam = Camera::Main();
    const Vec3 offset = cam->transform().Position() - player->transform().Position();
    std::vector<Vec3> stops;
    for (auto& c : gm->nextTargets) stops.push_back(c->transform().Position());
    auto firstCube = gm->nextTargets.front();
    // Hops along the path one cube per 0.15 s, at the piece's height; the camera follows.
    for (size_t k = 1; k < 6; ++k) {
        ASSERT_TRUE(Until([&] {
            const Vec3 p = player->transform().Position();
            return std::abs(p.x - stops[k].x) < 1e-3f && std::abs(p.z - stops[k].z) < 1e-3f;
        }, 0.3)) << "hop " << k;
        EXPECT_NEAR(player->transform().Position().y, 0, 1e-5f);
        const Vec3 d = cam->transform().Position() - player->transform().Position() - offset;
        EXPECT_LT(std::abs(d.x) + std::abs(d.y) + std::abs(d.z), 1e-3f);
    }
    // The cube it started on has sunk and is gone.
    EXPECT_FALSE(firstCube);
    // A steady player keeps the hop loop going; the path never holds more than the cap
    // plus one cube.
    size_t most = 0;
    const int64_t end = Time::FrameCount() + 12 * 60;
    int hopsFrom = int(gm->x + gm->z);
    while (Time::FrameCount() < end && gm) {
        SteadyStep();
        most = std::max(most, Cubes().size());
    }
    ASSERT_TRUE(gm) << "the steady player is still running";
    EXPECT_LE(int(most), gm->numMaxOfCubeInScene + 1);
    EXPECT_GT(int(gm->x + gm->z) - hopsFrom, 60) << "about a cube per hop time";
    EXPECT_GE(gm->point(), 36);
    EXPECT_EQ(gm->point() % 6, 0);
}

TEST_F(Run, TapsCycleTheShapesFromTheMenuOnAndPlayResetsToTheFirst) {
    Load();
    ASSERT_EQ(player->shapes.size(), 3u);
    auto shown = [&] {
        int on = -1, n = 0;
        for (size_t i = 0; i < player->shapes.size(); ++i)
            if (player->shapes[i]->ActiveSelf()) on = int(i), ++n;
        return n == 1 ? on : -1;
    };
    auto shapeOf = [&](int i) { return player->shapes[size_t(i)]->GetComponent<ShapeElement>()->shape; };
    // The shapes' objects match their looks.
    EXPECT_EQ(shapeOf(0), SHAPE::SPHERE);
    EXPECT_EQ(shapeOf(1), SHAPE::RECTANGLE);
    EXPECT_EQ(shapeOf(2), SHAPE::TRIANGLE);
    TapField();
    EXPECT_EQ(shown(), 1) << "a tap on the menu already shows a shape";
    EXPECT_EQ(player->shape, shapeOf(1));
    Play();  // the press on play is a tap too; the start then shows the first shape
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(player->count, 0);
    ASSERT_TRUE(Until([&] { return CameraFollowsPiece(); }, 1.5));
    for (int tap = 1; tap <= 3; ++tap) {
        TapField();
        EXPECT_EQ(shown(), tap % 3);
        EXPECT_EQ(player->shape, shapeOf(tap % 3));
    }
}

TEST_F(Run, ADoorPassedInItsShapeTurnsGoodScoresSixAndLetsThePieceThrough) {
    StartRun();
    Ref<CubeElement> door;
    ASSERT_TRUE(Until([&] {
        door = NextDoor();
        if (door && player->shape != door->shape) TapField();
        return door && player->shape == door->shape;
    }, 5));
    const int oks = Sounds("FX_DoorOK");
    auto col = door->object().GetComponent<Collider3D>();
    ASSERT_TRUE(Until([&] { return !col->Enabled(); }, 3)) << "the piece reaches the door";
    EXPECT_EQ(gm->point(), 6);
    EXPECT_EQ(TextOf(kScore), "6");
    EXPECT_EQ(Sounds("FX_DoorOK"), oks + 1);
    EXPECT_EQ(door->currentMaterial()->color(), gm->goodShapeColor);
    // Only this door took the good colour: the material is the door's own.
    for (auto& c : Cubes()) {
        if (c.Get() != door.Get() && HasDoor(*c)) {
            EXPECT_NE(c->currentMaterial()->color(), gm->goodShapeColor);
        }
    }
    Seconds(0.5);
    EXPECT_TRUE(gm);
    EXPECT_FALSE(Prefs::HasKey("LAST_SCORE")) << "the run goes on";
}

TEST_F(Run, WithoutACubeAheadTheHopLoopWaitsAndGoesOnWhenThePathComes) {
    StartRun();
    gm->numMaxOfCubeInScene = -1;  // the generator holds
    ASSERT_TRUE(Until([&] { return gm->nextTargets.empty(); }, 5)) << "the piece eats the path";
    const Vec3 at = player->transform().Position();
    Seconds(1);
    EXPECT_EQ(player->transform().Position(), at);
    EXPECT_TRUE(gm);
    gm->numMaxOfCubeInScene = 10;
    ASSERT_TRUE(Until([&] { return player->transform().Position() != at; }, 1)) << "it hops again";
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace formswitchtest
