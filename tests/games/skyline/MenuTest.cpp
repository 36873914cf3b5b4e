// The menu: the high score, the calibration, the settings panel, anti-aliasing, the fog
// closing before the flight and the way back to the hub.
#include <cmath>

#include "tests/games/skyline/SkylineFixture.h"

namespace skylinetest {
namespace {

TEST_F(SkylineTest, TheMenuShowsTheHighScore) {
    LoadScene("MenuSelvaran");
    EXPECT_EQ(TextOf("Canvas/Menu/TitleCard/HighScore"), "High score : 0");
    Prefs::SetInt("HighScore", 1234);
    // The label is filled in as the menu opens, so the new score shows only after loading the
    // scene again.
    LoadScene("MenuSelvaran");
    EXPECT_EQ(TextOf("Canvas/Menu/TitleCard/HighScore"), "High score : 1234");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SkylineTest, TheMenuTakesTheRestAttitudeWhenItOpensAndWhenAsked) {
    const Vec3 rest = glm::normalize(Vec3(0.1f, -0.6f, -0.8f));
    Input::SetAcceleration(rest);
    LoadScene("MenuSelvaran");
    Quat q = ReadCalibration();
    // Calibrating finds the turn that takes the held tilt to (0, 0, -1), the tilt of a device
    // lying flat. The stored copy and the menu's own must agree on it.
    EXPECT_TRUE(ApproxEqual(TurnByQuat(q, rest), Vec3(0, 0, -1)));
    EXPECT_TRUE(ApproxEqual(TurnByQuat(menu()->calibrationQuaternion, rest), Vec3(0, 0, -1)));

    const Vec3 other = glm::normalize(Vec3(-0.5f, 0, -0.8f));
    Input::SetAcceleration(other);
    Click("Canvas/Menu/SettingsButton");
    EXPECT_TRUE(Active("Canvas/Settings"));
    // The new tilt counts only from this click on; setting the acceleration or opening the panel
    // does not calibrate.
    Click("Canvas/Settings/Card/Calibrate");
    q = ReadCalibration();
    EXPECT_TRUE(ApproxEqual(TurnByQuat(q, other), Vec3(0, 0, -1)));
    Click("Canvas/Settings/Card/Close");
    EXPECT_FALSE(Active("Canvas/Settings"));
}

TEST_F(SkylineTest, TheStoredAttitudeIsReadNormalisedAndFourZerosMeanNone) {
    struct Case {
        float x, y, z, w;
        Vec3 turned;  // (1, 0, 0) turned by what is read
    };
    // A w of 2 alone shrinks to 1 and turns nothing. The other two are the same quarter turn about
    // z, taking x to y: (0, 0, 2, 2) has length 2.828, and 2 / 2.828 = 0.7071.
    for (const Case& c : {Case{0, 0, 0, 0, {1, 0, 0}}, Case{0, 0, 0, 2, {1, 0, 0}},
                          Case{0, 0, 0.7071068f, 0.7071068f, {0, 1, 0}}, Case{0, 0, 2, 2, {0, 1, 0}}}) {
        Prefs::SetFloat("quadx", c.x);
        Prefs::SetFloat("quady", c.y);
        Prefs::SetFloat("quadz", c.z);
        Prefs::SetFloat("quadw", c.w);
        EXPECT_TRUE(ApproxEqual(TurnByQuat(ReadCalibration(), {1, 0, 0}), c.turned)) << c.z << " " << c.w;
    }
    // The raw formula leaves a vector as it is for four zeros, too.
    EXPECT_EQ(TurnByQuat(MakeQuat(0, 0, 0, 0), {0.3f, -0.2f, 0.9f}), Vec3(0.3f, -0.2f, 0.9f));
}

TEST_F(SkylineTest, TheSliderSetsTheSamplesAndTheHubRestoresThem) {
    LoadScene("MenuSelvaran");
    Click("Canvas/Menu/SettingsButton");
    auto slider = FindObjectOfType<Slider>();
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->value, 2.0f);
    // The samples are 2 to the power of the slider's value, except that 0 means none. The list
    // ends on 3 because its 8 samples differ from the default 4, so both carrying the choice over
    // and restoring the default can be seen.
    for (const auto& [value, samples] : {std::pair{3.0f, 8}, {1.0f, 2}, {0.0f, 0}, {2.0f, 4}, {3.0f, 8}}) {
        slider->SetValue(value);
        EXPECT_EQ(Settings().antiAliasing, samples) << value;
    }
    // The choice carries into the flight, and the hub starts from the default again.
    SwitchTo("Flaw");
    EXPECT_EQ(Settings().antiAliasing, 8);
    SwitchTo("MenuSelvaran");
    Click("Canvas/Menu/Exit");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Settings().antiAliasing, 4);
}

TEST_F(SkylineTest, PlayClosesTheFogThenTheFlightLoads) {
    Time::SetTimeScale(0);  // as a crash leaves it
    LoadScene("MenuSelvaran");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Settings().fog.end, 300.0f);
    Click("Canvas/Menu/Play");
    Seconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "MenuSelvaran");
    // The fog closes at 150 a second, from 300 to 150 after one second, and is shut after about
    // two.
    EXPECT_NEAR(Settings().fog.end, 150.0f, 4.0f);
    ASSERT_TRUE(Until([] { return Scenes::ActiveName() == "Flaw"; }, 2));
    // The flight may load only once the fog has closed, so that the change of scene is hidden.
    EXPECT_LE(Settings().fog.end, 3.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SkylineTest, TheMenuCameraSwaysAndLeans) {
    LoadScene("MenuSelvaran");
    auto cam = FindObjectOfType<Cameramovement>();
    ASSERT_TRUE(cam);
    Seconds(1);
    // The height depends on real time alone, so the test can work it out with the same function.
    EXPECT_NEAR(cam->transform().Position().y, Cameramovement::HeightAt(Time::RealTime()), 1e-3f);
    Hold(Key::Left, true);
    Seconds(1);
    // Left leans the camera by +0.1, the opposite sign to the craft's lean when steering right.
    EXPECT_NEAR(cam->zrotation, 0.1f, 1e-3f);
    Hold(Key::Left, false);
    EXPECT_EQ(cam->transform().Position().z, 0.0f);
}

}  // namespace
}  // namespace skylinetest
