// The end of a run: the shared records and the wallet, a wrong door with the camera's
// pulse, zoom and the reload, the sounds and the hub's flag, the frame settings on both
// kinds of device and their reset back in the hub, and random taps that never get far.
#include <climits>

#include "tests/games/form-switch/FormSwitchFixture.h"

namespace formswitchtest {
namespace {

class End : public FormSwitchTest {};

TEST_F(End, TheGameOverStoresTheSharedRecordsAndPaysTheScore) {
    struct Case {
        const char* what;
        int best, wallet;  // stored before; -1: absent
        int score;
        int bestAfter, walletAfter;  // -1: still absent
    } cases[] = {
        {"an end at the first door keeps the best", -1, -1, 0, -1, 0},
        {"a new best", 12, 100, 18, 18, 118},
        {"a tie keeps the best", 18, 0, 18, 18, 18},
        {"a lower score keeps the best", 30, 5, 6, 30, 11},
        {"the wallet stays within an int", 0, INT_MAX - 2, 6, 6, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        if (c.best >= 0) Prefs::SetInt("BEST_SCORE", c.best);
        if (c.wallet >= 0) Prefs::SetInt("GamePoint", c.wallet);
        StartRun();
        gm->m_point = c.score;
        gm->DOGameOver();
        EXPECT_EQ(Prefs::GetInt("LAST_SCORE", -1), c.score);
        EXPECT_EQ(Prefs::GetInt("BEST_SCORE", -1), c.bestAfter);
        EXPECT_EQ(Prefs::GetInt("GamePoint", -1), c.walletAfter);
        // The menu's records show the stored values at once.
        EXPECT_EQ(TextOf(kLast), "Last\n " + std::to_string(c.score));
        EXPECT_EQ(TextOf(kBest), "Best\n " + std::to_string(std::max(c.bestAfter, 0)));
    }
}

TEST_F(End, AWrongDoorStopsEverythingPulsesAndZoomsTheCameraAndReloadsTheScene) {
    Prefs::SetInt("BEST_SCORE", 24);
    StartRun();
    ASSERT_TRUE(Until([&] { return bool(NextDoor()); }, 3));
    WrongShapeForNextDoor();
    const float size = CamSize();
    ASSERT_TRUE(Until([] { return Prefs::HasKey("LAST_SCORE"); }, 5)) << "the piece meets the door";
    EXPECT_EQ(Prefs::GetInt("LAST_SCORE"), 0);
    EXPECT_EQ(Prefs::GetInt("BEST_SCORE"), 24);
    EXPECT_EQ(Sounds("FX_DoorMiss"), 1);
    EXPECT_EQ(Sounds("FX_DoorOK"), 0);

    // The piece stops where it is, taps no longer change it, and no cube moves on.
    const Vec3 at = player->transform().Position();
    const SHAPE shape = player->shape;
    std::vector<std::pair<Ref<CubeElement>, Vec3>> cubes;
    for (auto& c : Cubes()) cubes.push_back({c, c->transform().Position()});
    const size_t count = cubes.size();
    TapField();
    TapField();
    EXPECT_EQ(player->shape, shape);

    // The pulse stays between the camera's size and 0.9 of it, and reaches 0.9; then the
    // zoom closes on the piece, down to a hundredth of the size, and the scene loads again.
    const int scenes = Events("scene");
    float least = size;
    ASSERT_TRUE(Until([&] {
        if (CamSize() < 0.9f * size - 1e-3f) return true;  // the zoom has begun
        least = std::min(least, CamSize());
        return false;
    }, 2));
    EXPECT_NEAR(least, 0.9f * size, 0.01f * size);
    EXPECT_EQ(player->transform().Position(), at);
    for (auto& [c, p] : cubes) {
        ASSERT_TRUE(c) << "no cube left";
        EXPECT_EQ(c->transform().Position(), p);
    }
    EXPECT_EQ(Cubes().size(), count) << "nor was laid";
    ASSERT_TRUE(Until([&] {
        if (!gm) return true;
        least = std::min(least, CamSize());
        return false;
    }, 2)) << "the reload";
    EXPECT_NEAR(least, 0.01f * size, 1e-3f * size);
    Frames(1);
    EXPECT_EQ(Events("scene"), scenes + 1);
    EXPECT_EQ(Scenes::ActiveName(), "Cantreth");
    Load();
    EXPECT_NEAR(CamSize(), size, 1e-4f);
    EXPECT_EQ(TextOf(kLast), "Last\n 0");
    EXPECT_EQ(TextOf(kBest), "Best\n 24");
    EXPECT_FALSE(CameraFollowsPiece());
    Seconds(3);
    EXPECT_TRUE(gm) << "one reload only";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, TheSoundsFollowTheHubsSoundFlagAndNotItsMusicFlag) {
    struct Case {
        const char* what;
        int audio, music;
        int sounds;  // start, a door passed, the miss
    } cases[] = {
        {"sound on", 0, 0, 3},
        {"sound off", 1, 0, 0},
        {"music off changes nothing", 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        Prefs::SetInt("GameAudio", c.audio);
        Prefs::SetInt("GameMusic", c.music);
        const int before = Events("sound");
        StartRun();
        ASSERT_TRUE(PlayUntilScore(6));
        ASSERT_TRUE(Until([&] { return bool(NextDoor()); }, 3));
        WrongShapeForNextDoor();
        ASSERT_TRUE(Until([] { return Prefs::HasKey("LAST_SCORE"); }, 5));
        EXPECT_EQ(Events("sound") - before, c.sounds);
        ASSERT_TRUE(Until([&] { return !gm; }, 3));
        Frames(1);
    }
}

TEST_F(End, TheGameSetsItsFrameRateAndStepAndTheHubGetsTheDefaultsBack) {
    struct Case {
        const char* what;
        PlatformKind platform;
        int fps;
        float step;
    } cases[] = {
        {"desktop", PlatformKind::Desktop, 100, 0.01f},
        {"phone", PlatformKind::Android, 60, 1.0f / 60},
    };
    const EngineSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::SetKind(c.platform);
        StartRun();
        EXPECT_EQ(Time::TargetFrameRate(), c.fps);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), c.step);
        EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 3 * c.step);
        // A phone's touches change the shape too.
        const SHAPE before = player->shape;
        TapField();
        EXPECT_NE(player->shape, before);
        // Back in the hub by the panel's button, after a run and its reload.
        gm->DOGameOver();
        ASSERT_TRUE(Until([&] { return !gm; }, 3));
        Load();
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), c.step) << "the reload keeps them";
        Seconds(1.6);
        Click(kBack);
        Frames(2);
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
        EXPECT_EQ(Time::TargetFrameRate(), defaults.targetFrameRate);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), defaults.fixedStep);
        EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), defaults.longestFrame);
    }
}

TEST_F(End, RandomTapsEndEveryRunWithinAFewDoors) {
    Rng taps(7);
    int total = 0;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Prefs::DeleteAll();
        StartRun();
        const int64_t end = Time::FrameCount() + 60 * 60;
        while (!Prefs::HasKey("LAST_SCORE") && Time::FrameCount() < end) {
            if (taps.Next(8) == 0) TapField();
            else Frames(1);
        }
        ASSERT_TRUE(Prefs::HasKey("LAST_SCORE")) << "the run ends";
        total += Prefs::GetInt("LAST_SCORE");
        ASSERT_TRUE(Until([&] { return !gm; }, 3));
    }
    EXPECT_LT(total, 5 * 18) << "random taps pass about one door in three";
}

}  // namespace
}  // namespace formswitchtest
