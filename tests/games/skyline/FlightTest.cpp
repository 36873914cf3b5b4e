// The craft: speed, score and light, steering by keys and by tilt, the crash and pause.
#include <cmath>

#include "tests/games/skyline/SkylineFixture.h"

namespace skylinetest {
namespace {

TEST_F(SkylineTest, TheCraftSpeedsUpAndItsDistanceIsTheScore) {
    LoadEmptySky();
    EXPECT_EQ(TextOf("Canvas/HUD/Score"), "Score : 0");
    EXPECT_EQ(TextOf("Canvas/HUD/HighScore"), "High score : 0");
    Seconds(60);
    // The distance formula below has the derivative 20 + t / 4, so the speed starts at 20 and
    // reaches 20 + 15 = 35 after 60 seconds.
    EXPECT_NEAR(craft()->speed, 35.0f, 0.01f);
    // 20 t + t^2 / 8 after t seconds.
    EXPECT_NEAR(CraftAt().z, 1650.0f, 1.0f);
    // The score is the z position with its fraction cut off, not rounded, so it never runs ahead
    // of the distance flown.
    EXPECT_EQ(craft()->score, int(CraftAt().z));
    EXPECT_EQ(TextOf("Canvas/HUD/Score"), "Score : " + std::to_string(craft()->score));
    // The light is worked out from the whole score: around 1650 it is 0.5 - 0.165 = 0.335.
    EXPECT_NEAR(Settings().ambient.intensity, 0.5f - float(craft()->score) / 10000, 1e-5f);
    EXPECT_TRUE(craft()->alive);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SkylineTest, TheLightIsGoneAtFiveThousand) {
    LoadEmptySky();
    // The 0.4 is cut off by the score, which gives exactly 5000 and so 0.5 - 5000 / 10000 = 0 for
    // the light.
    HoldCraftAt({0, 20, 5000.4f});
    EXPECT_EQ(craft()->score, 5000);
    EXPECT_FLOAT_EQ(Settings().ambient.intensity, 0.0f);
}

TEST_F(SkylineTest, TheArrowKeysSteerEachWay) {
    struct Case {
        engine::Key key;
        Vec3 way;
    };
    for (const Case& c : {Case{Key::Right, {1, 0, 0}}, Case{Key::Left, {-1, 0, 0}}, Case{Key::Up, {0, 1, 0}},
                          Case{Key::Down, {0, -1, 0}}}) {
        // Each key gets a freshly loaded flight, so no case starts from the position or lean that
        // the one before it left.
        LoadEmptySky();
        const Vec3 start = CraftAt();
        Hold(c.key, true);
        Seconds(1);
        const Vec3 moved = CraftAt() - start;
        Hold(c.key, false);
        Seconds(1);  // the axis settles before the next key
        // Sideways at up to the full speed, vertically at up to 0.66 of it.
        EXPECT_GT(glm::dot(moved, c.way), 5.0f) << int(c.key);
        // The speed grows from 20 to 20.25 during this second. That caps the move at 20.25
        // sideways and at about 13.4 (0.66 of it) vertically; the limits leave a little room above
        // both.
        EXPECT_LT(glm::dot(moved, c.way), c.way.x != 0 ? 20.5f : 13.6f) << int(c.key);
        // Each factor is 0 on the steered axis and 1 on the other, so the sum is the drift across
        // the steering: for Right it is moved.y alone. Forward flight along z is left out.
        EXPECT_NEAR(moved.x * (1 - std::abs(c.way.x)) + moved.y * (1 - std::abs(c.way.y)), 0.0f, 1e-3f);
    }
}

TEST_F(SkylineTest, TheCraftLeansWithTheSteering) {
    LoadEmptySky();
    Hold(Key::Right, true);
    Seconds(1);
    // Steering right leans the craft by a negative amount that has settled at -0.1 within the
    // second; after the release it returns to 0.
    EXPECT_NEAR(craft()->zrotation, -0.1f, 1e-3f);
    EXPECT_LT(craft()->transform().Rotation().z, 0.0f);
    Hold(Key::Right, false);
    Seconds(2);
    EXPECT_NEAR(craft()->zrotation, 0.0f, 1e-3f);
}

TEST_F(SkylineTest, WithNoCalibrationStoredTheRawTiltSteers) {
    // The tilt is set before the scene loads, so the flight has it from its first frame.
    Input::SetAcceleration({0.2f, 0, -0.98f});
    LoadEmptySky();
    // A w of 1 is the quaternion that turns nothing, so the tilt's x of 0.2 reaches the steering
    // as it is and moves the craft toward plus x.
    EXPECT_FLOAT_EQ(craft()->calibration.w, 1.0f);
    const float x0 = CraftAt().x;
    Seconds(1);
    EXPECT_GT(CraftAt().x - x0, 5.0f);
}

TEST_F(SkylineTest, HeldAsCalibratedTheCraftFliesStraight) {
    struct Case {
        const char* name;
        Vec3 rest;   // the tilt when the menu opens
        Vec3 later;  // a tilt in flight that must steer
    };
    for (const Case& c : {Case{"tilted towards the player", {0, -0.7071f, -0.7071f}, {0.35f, -0.66f, -0.66f}},
                          Case{"flat", {0, 0, -1}, {0.3f, 0, -0.95f}},
                          Case{"upright on its side", {-0.98f, 0.2f, 0}, {-0.95f, 0.2f, 0.3f}}}) {
        // The menu takes the rest attitude as it opens, so the tilt has to be set before the menu
        // loads. In the other order the calibration would belong to the previous case's tilt.
        Input::SetAcceleration(c.rest);
        LoadScene("MenuSelvaran");
        SwitchTo("Flaw");
        // The city is switched off by hand because LoadEmptySky would load the flight itself
        // instead of switching to it from the menu.
        for (auto& b : city()->city) b->SetActive(false);
        for (auto& car : city()->car) car->SetActive(false);
        const Vec3 start = CraftAt();
        Seconds(1);
        EXPECT_NEAR(CraftAt().x, start.x, 0.05f) << c.name;
        EXPECT_NEAR(CraftAt().y, start.y, 0.05f) << c.name;
        Input::SetAcceleration(c.later);
        const Vec3 before = CraftAt();
        Seconds(1);
        const Vec3 moved = CraftAt() - before;
        // Only the length of the sideways and vertical move is checked, since the direction a tilt
        // steers in depends on the rest attitude it is measured from.
        EXPECT_GT(std::hypot(moved.x, moved.y), 3.0f) << c.name;
    }
}

TEST_F(SkylineTest, AZeroOrTinyTiltCalibratesToNoCorrection) {
    // Neither vector gives a usable direction: normalising the first would divide by zero, and the
    // second is only about 1.4e-7 long. Both must store the quaternion that turns nothing.
    for (const Vec3& a : {Vec3(0, 0, 0), Vec3(1e-7f, 0, -1e-7f)}) {
        Input::SetAcceleration(a);
        LoadScene("MenuSelvaran");
        EXPECT_FLOAT_EQ(Prefs::GetFloat("quadw"), 1.0f);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("quadx"), 0.0f);
        SwitchTo("Flaw");
        for (auto& b : city()->city) b->SetActive(false);
        for (auto& car : city()->car) car->SetActive(false);
        Seconds(1);
        const Vec3 p = CraftAt();
        // A NaN in the calibration would spread into the position through the steering, so all
        // three coordinates are checked.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_NEAR(p.x, 0.0f, 1e-3f);
        // One second at 20 and rising covers about 20.1, so the craft still flies forward at its
        // usual pace.
        EXPECT_GT(p.z, 19.0f);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SkylineTest, FlyingStraightOnCrashesIntoTheCity) {
    LoadScene("Flaw");
    // Thirty seconds are enough for about 712 units, well past the three first rows at z 150, 225
    // and 300.
    ASSERT_TRUE(Until([&] { return !craft()->alive; }, 30));
    Frames(1);
    EXPECT_TRUE(craft()->GameLost);
    EXPECT_TRUE(Active("Canvas/GameOver"));
    EXPECT_EQ(Prefs::GetInt("GamePoint"), craft()->score);
    // The nearest row stands at z 150, so a score of 140 or less would mean a crash before the
    // craft had reached a building.
    EXPECT_GT(craft()->score, 140);
}

TEST_F(SkylineTest, ACrashStoresTheScoreOncePaysItAndStopsTime) {
    struct Case {
        int stored;
        int expected;
    };
    // The stored best is in turn absent in effect, one below the score, equal to it and above it.
    // Only the first two are replaced by 812.
    for (const Case& c : {Case{0, 812}, Case{811, 812}, Case{812, 812}, Case{5000, 5000}}) {
        LoadEmptySky();
        Prefs::SetInt("HighScore", c.stored);
        Prefs::SetInt("GamePoint", 100);
        // With the speed at 0 the craft stays near 812.6 until the building touches it, so the
        // score at the crash is known to be 812.
        HoldCraftAt({0, 20, 812.6f});
        EXPECT_EQ(craft()->score, 812);
        BuildingOntoCraft();
        ASSERT_TRUE(Until([&] { return craft()->GameLost; }, 1));
        EXPECT_EQ(craft()->score, 812);
        EXPECT_EQ(Prefs::GetInt("HighScore"), c.expected);
        // The crash adds the score to the points already there: 100 + 812 = 912. The same value a
        // second later shows that it is paid once.
        EXPECT_EQ(Prefs::GetInt("GamePoint"), 912);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_TRUE(Active("Canvas/GameOver"));
        const float z = CraftAt().z;
        Seconds(1);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), 912);
        EXPECT_FLOAT_EQ(CraftAt().z, z);
    }
}

TEST_F(SkylineTest, PauseStopsAndResumesTheFlightButNotAfterTheCrash) {
    LoadEmptySky();
    Click("Canvas/HUD/PauseButton");
    EXPECT_TRUE(craft()->Paused);
    EXPECT_TRUE(Active("Canvas/Pause"));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    const float z = CraftAt().z;
    Seconds(1);
    EXPECT_FLOAT_EQ(CraftAt().z, z);
    Click("Canvas/Pause/Card/Resume");
    EXPECT_FALSE(craft()->Paused);
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    Seconds(0.5);
    EXPECT_GT(CraftAt().z, z);

    BuildingOntoCraft();
    ASSERT_TRUE(Until([&] { return craft()->GameLost; }, 1));
    // The method is called directly, without the button. After the crash it must neither open the
    // panel nor touch the time scale, which is 0 because of the crash and not because of a pause.
    craft()->PauseMenu();
    Frames(1);
    EXPECT_FALSE(craft()->Paused);
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(SkylineTest, RetryFliesAgainAndMenuGoesToTheGamesMenu) {
    LoadEmptySky();
    BuildingOntoCraft();
    ASSERT_TRUE(Until([&] { return craft()->GameLost; }, 1));
    Click("Canvas/GameOver/Card/Retry");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Flaw");
    // The crash left time stopped, so retrying has to start it again; leaving for the menu from a
    // pause has to do the same.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(craft()->alive);
    EXPECT_FALSE(Active("Canvas/GameOver"));
    EXPECT_EQ(TextOf("Canvas/HUD/HighScore"), "High score : " + std::to_string(Prefs::GetInt("HighScore")));

    Click("Canvas/HUD/PauseButton");
    Click("Canvas/Pause/Card/Menu");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MenuSelvaran");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

// Random steering (arrow keys held for random spells) does not last: the rows are built
// so that flying needs aiming at the gaps.
TEST_F(SkylineTest, RandomSteeringSoonCrashes) {
    const engine::Key keys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down};
    // Fixed seeds make every run of the test steer the same way, so a failing seed can be
    // repeated.
    for (int64_t seed : {1, 2, 3, 4}) {
        Rng rng(seed);
        LoadScene("Flaw");
        engine::Key held = engine::Key::Left;
        bool down = false;
        for (int spell = 0; spell < 400 && craft()->alive; ++spell) {
            // The held key is released before another is drawn, since held is overwritten below
            // and the old key would otherwise stay down.
            if (down) Hold(held, false);
            // Two spells in three hold a key and the third flies hands off; each lasts from 6 to
            // 35 frames.
            down = rng.Next(3) != 0;
            held = keys[rng.Next(4)];
            if (down) Hold(held, true);
            Frames(6 + rng.Next(30));
        }
        // The loop can end in the middle of a spell, and a key left down would steer the next
        // seed's flight.
        if (down) Hold(held, false);
        Frames(1);
        EXPECT_FALSE(craft()->alive) << "seed " << seed << " flew to " << craft()->score;
        EXPECT_LT(craft()->score, 3000) << "seed " << seed;
    }
}

}  // namespace
}  // namespace skylinetest
