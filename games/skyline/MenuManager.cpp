/*
 * Runs the menu scene: it shows the stored high score, keeps the rest attitude for steering and,
 * once the launch flag is set, draws the fog in on each update until it loads the flight. The
 * camera component works alongside, taking its height from the running time and its lean from the
 * steering code. The two hold no reference to each other; the attitude passes between them through
 * the stored preferences, so the camera keeps the one it found when its own start ran.
 */
#include "games/skyline/MenuManager.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "games/skyline/PlayerManager.h"
#include "games/skyline/Steering.h"

namespace Selvaran {

using namespace engine;

void MenuManager::Describe(TypeBuilder<MenuManager>& t) {
    t.Field("SettingsMenu", &MenuManager::SettingsMenu).Required();
    t.Field("HighScore", &MenuManager::HighScore).Required();
    t.Field("GameLaunched", &MenuManager::GameLaunched);
    t.Method("LaunchGame", &MenuManager::LaunchGame);
    t.Method("ShowParam", &MenuManager::ShowParam);
    t.Method("SetAcc", &MenuManager::SetAcc);
    t.Method("SetAA", &MenuManager::SetAA);
    t.Method("ExitScene", &MenuManager::ExitScene);
    t.Method("AccCalibration", &MenuManager::AccCalibration);
}

void MenuManager::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["calibrationQuaternion"] = calibrationQuaternion;
}

void MenuManager::EngineStart() {
    // A crash or pause in the flight leaves the scale at 0, and the button that leads back here
    // loads the scene without resetting it.
    Time::SetTimeScale(1);
    if (HighScore) hscoretext = HighScore->GetComponent<Text>();
    if (hscoretext) hscoretext->SetText("High score : " + std::to_string(Prefs::GetInt(PlayerManager::kHighScoreKey)));
    AccCalibration();
}

void MenuManager::EngineUpdate() {
    if (!GameLaunched) return;
    auto& fog = Settings().fog;
    // The test comes before the subtraction, so the load follows one update after the fog has
    // closed. From an end of 30 with 0.1 s frames the end goes 15, 0, and the third update loads.
    if (fog.end <= 0) Scenes::Load(kFlightScene);
    else fog.end -= kFogSpeed * Time::DeltaTime();
}

void MenuManager::AccCalibration() {
    calibrationQuaternion = CalibrationFor(Input::Acceleration());
    StoreCalibration(calibrationQuaternion);
}

void MenuManager::LaunchGame() { GameLaunched = true; }

void MenuManager::ShowParam() {
    if (SettingsMenu) SettingsMenu->SetActive(!SettingsMenu->ActiveSelf());
}

void MenuManager::SetAcc() { AccCalibration(); }

int MenuManager::SamplesFor(float value) {
    // The cast drops the fraction before the doubling: 1.9 gives 2 and 3 gives 6, which the next
    // line raises to 8.
    const int n = 2 * int(Clamp(value, 0.0f, 3.0f));
    return n == 6 ? 8 : n;
}

void MenuManager::SetAA(float value) { Quality::SetAntiAliasing(SamplesFor(value)); }

void MenuManager::ExitScene() { Scenes::Load(kHubScene); }

void Cameramovement::Describe(TypeBuilder<Cameramovement>& t) {
    t.Field("zrotation", &Cameramovement::zrotation);
    t.Field("xrotation", &Cameramovement::xrotation);
}

void Cameramovement::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["calibration"] = calibration;
}

Vec3 Cameramovement::FixAcceleration(const Vec3& acceleration) const { return TurnByQuat(calibration, acceleration); }

void Cameramovement::EngineStart() { calibration = ReadCalibration(); }

void Cameramovement::EngineUpdate() {
    Transform& tr = transform();
    Vec3 p = tr.Position();
    // The height is worked out afresh from the clock, not added up, so frame length does not alter
    // the path. One full sway takes about 63 seconds.
    p.y = HeightAt(Time::RealTime());
    tr.SetPosition(p);
    Lean(xrotation, zrotation, ReadSteer(calibration));
    const Quat now = tr.Rotation();
    // The two rotation fields are raw quaternion components, not angles; y and w are carried over.
    // MakeQuat takes w last, while the Quat constructor takes it first.
    tr.SetRotation(MakeQuat(xrotation, now.y, zrotation, now.w));
}

}  // namespace Selvaran
