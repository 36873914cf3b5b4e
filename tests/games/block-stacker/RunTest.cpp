// The run's spine: the waiting scene, the start from the panel, the slide along x and z
// in turn, the tap rule, the rig's quarter turns, the colours and the veil.
#include "tests/games/block-stacker/BlockStackerFixture.h"

namespace blockstackertest {
namespace {

using Torvanel::UI::UIController;

class Run : public BlockStackerTest {};

TEST_F(Run, TheSceneWaitsBehindTheVeilWithTheRecordsAndTheBaseAsTheFirstTop) {
    Prefs::SetInt("Constant.BEST_SCORE", 42);
    Prefs::SetInt("Constant.LAST_SCORE", 12);
    Load();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(TextOf(kBest), "Best\n 42");
    EXPECT_EQ(TextOf(kLast), "Last\n 12");
    EXPECT_FLOAT_EQ(gm->blurImage->Alpha(), 1);
    // Every effect plays on the one source, whose pitch carries the chain.
    EXPECT_EQ(FindObjectsOfType<AudioSource>(true).size(), 1u);

    // The base is the flat first top; its copy keeps the scene's height beneath it, and
    // both take the first colour.
    ASSERT_FALSE(gm->colors.empty());
    EXPECT_EQ(gm->lastCube->Name(), "Base");
    EXPECT_EQ(Top().LocalScale(), Vec3(1, gm->scaleY, 1));
    Ref<Object> copy = Find("Base Podium");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().Position(), Top().Position());
    EXPECT_GT(copy->transform().LocalScale().y, 10);
    EXPECT_EQ(ColorOfObject(*copy), gm->colors[0]);
    EXPECT_EQ(ColorOfObject(*gm->lastCube), gm->colors[0]);
    EXPECT_EQ(gm->countColor, 0);

    // Started directly, the scene was created before the first frame, whose duration is
    // 0: the longest frame is still three physics steps, so the game moves.
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1 / 60.0f);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 3 / 60.0f);

    // Nothing slides and a tap does nothing while the menu is up.
    Seconds(2);
    Tap(0.5f, 0.95f);
    Seconds(1);
    EXPECT_FALSE(gm->isSpawned());
    EXPECT_FALSE(gm->go);
    EXPECT_TRUE(FindObjectsOfType<Brick>().empty());
    EXPECT_NEAR(gm->mainCameraParent->transform().EulerAngles().y, 45, 1e-3f);
}

TEST_F(Run, ThePanelsPlayStartsTheRunAndLiftsTheVeil) {
    Load();
    auto panel = UIController::self;
    ASSERT_TRUE(panel);
    // The manager listens once, from its enable hook; the scene binds nothing to it.
    EXPECT_EQ(panel->OnUIAnimOutEnd.ListenerCount(), 1u);
    EXPECT_FALSE(panel->OnUIAnimOutEnd.Calls("Torvanel.Sablonne.GameManagerBrick", "DoStart"));
    for (int i = 0; i < 2; ++i) {
        gm->object().SetActive(false);
        EXPECT_EQ(panel->OnUIAnimOutEnd.ListenerCount(), 0u);
        gm->object().SetActive(true);
        EXPECT_EQ(panel->OnUIAnimOutEnd.ListenerCount(), 1u);
    }

    Seconds(1.5);
    Click(kPlay);
    // The first block comes once the menu has left, not with the click.
    EXPECT_FALSE(gm->isSpawned());
    ASSERT_TRUE(Until([this] { return gm->isSpawned(); }, 3));
    EXPECT_EQ(RoutineCount(gm.Get()), 1u);
    EXPECT_EQ(TextOf(kScore), "3");
    Frames(1);
    EXPECT_LT(gm->blurImage->Alpha(), 1);
    Seconds(1.05);
    EXPECT_FLOAT_EQ(gm->blurImage->Alpha(), 0);

    // The veil's own controls, for scene bindings.
    gm->BlurScreen();
    EXPECT_FLOAT_EQ(gm->blurImage->Alpha(), 1);
    gm->DOSceenBlurToUnblur();
    Seconds(1.05);
    EXPECT_FLOAT_EQ(gm->blurImage->Alpha(), 0);
    gm->DoScreenUnblurToBlur();
    Seconds(1.05);
    EXPECT_FLOAT_EQ(gm->blurImage->Alpha(), 1);
}

TEST_F(Run, BlocksSlideAlongXAndZInTurnFromTwoUnitsBeforeTheTopToTheFarSide) {
    StartRun();
    for (int block = 1; block <= 4; ++block) {
        SCOPED_TRACE("block " + std::to_string(block));
        const bool alongX = block % 2 == 1;
        EXPECT_EQ(AlongX(), alongX);
        EXPECT_EQ(TextOf(kScore), std::to_string(3 * block));
        const Vec3 tp = Top().Position();
        const Vec3 start = alongX ? Vec3(tp.x - 2, tp.y + gm->scaleY, tp.z) : Vec3(tp.x, tp.y + gm->scaleY, tp.z + 2);
        // (A block spawned by the frame routine has taken its first step of the slide.)
        const Vec3 at = Moving().Position();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[k], start[k], 1e-3f);
        EXPECT_EQ(Moving().LocalScale(), Top().LocalScale());
        // Across the tower to the fixed far end in 2 s and back, for as long as nobody taps.
        Seconds(2);
        Vec3 p = Moving().Position();
        EXPECT_NEAR(alongX ? p.x : p.z, alongX ? 2.0f : -2.0f, 2e-3f);
        EXPECT_FLOAT_EQ(alongX ? p.z : p.x, alongX ? start.z : start.x);
        EXPECT_FLOAT_EQ(p.y, start.y);
        Seconds(2);
        p = Moving().Position();
        EXPECT_NEAR(alongX ? p.x : p.z, alongX ? start.x : start.z, 2e-3f);
        // The camera has risen to the block.
        EXPECT_NEAR(Cam()->transform().Position().y, start.y, 1e-4f);
        PlaceAt(0.1f);
    }
}

TEST_F(Run, APressInTheFrameABlockSpawnsIsNotTaken) {
    Load();
    Seconds(1.5);
    // The menu's way out ends in a frame in which the pointer went down: the first block
    // spawns in that frame and the press is not a placement.
    Press(0.5f, 0.95f);
    gm->DoStart();
    ASSERT_TRUE(gm->isSpawned());
    Frames(3);
    Release();
    EXPECT_TRUE(gm->isSpawned());
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_EQ(TextOf(kScore), "3");
    EXPECT_NEAR(gm->mainCameraParent->transform().EulerAngles().y, 45, 1e-3f);
    // The next press is.
    PlaceAt(0);
    EXPECT_EQ(TextOf(kScore), "6");
}

TEST_F(Run, EveryTapTurnsTheRigAQuarterTurnFurtherTheSameWay) {
    StartRun();
    Transform& rig = gm->mainCameraParent->transform();
    const float expected[] = {135, 225, 315, 45};
    for (float yaw : expected) {
        PlaceAt(0.05f);
        // The whole turn goes forward by 90 degrees, through 360 on the last one.
        float previous = -1;
        for (int f = 0; f < 62; ++f) {
            const float now = std::fmod(rig.EulerAngles().y - (yaw - 90) + 720.0f, 360.0f);
            EXPECT_GE(now + 1e-3f, previous);
            EXPECT_LE(now, 90.001f);
            previous = now;
            Frames(1);
        }
        EXPECT_NEAR(rig.EulerAngles().y, yaw, 1e-2f);
    }
    // A tap in the middle of a turn completes it first.
    PlaceAt(0.05f);
    Seconds(0.3);
    PlaceAt(0.05f);
    Frames(1);
    EXPECT_GT(std::fmod(rig.EulerAngles().y - 135 + 360.0f, 360.0f), 0.5f);
    Seconds(1.1);
    EXPECT_NEAR(rig.EulerAngles().y, 225, 1e-2f);
}

TEST_F(Run, ColoursAreUsedInTurnAndWrap) {
    const std::vector<std::vector<Color>> lists = {
        {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)},
        {Color(1, 0.5f, 0, 1)},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        Load();
        gm->colors = list;
        gm->_perfectPointSensibility = 0.1f;
        Seconds(1.5);
        Click(kPlay);
        ASSERT_TRUE(Until([this] { return gm->isSpawned(); }, 3));
        for (int block = 0; block < 5; ++block) {
            EXPECT_EQ(ColorOfObject(*gm->go), list[size_t(block) % list.size()]);
            EXPECT_EQ(gm->countColor, int(size_t(block + 1) % list.size()));
            PlaceAt(0.2f);
            // The cut piece has its top's colour.
            EXPECT_EQ(ColorOfObject(*Pieces().back()), list[size_t(block) % list.size()]);
        }
    }
}

}  // namespace
}  // namespace blockstackertest
