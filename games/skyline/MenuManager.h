// The game's menu scene: the high score, the rest attitude for steering (taken when the
// menu opens and again on request), the settings panel (anti-aliasing, calibration) and
// the way into the flight, which closes the fog at 150 units a second before "Flaw"
// loads. Its exit button returns to the hub.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Text;
}

namespace Selvaran {

class MenuManager : public engine::Component {
public:
    static inline const char* kFlightScene = "Flaw";
    static inline const char* kHubScene = "MainMenu";
    static constexpr float kFogSpeed = 150;  // units a second

    // ---- scene data ----
    engine::Ref<engine::Object> SettingsMenu;
    engine::Ref<engine::Object> HighScore;

    // ---- state ----
    bool GameLaunched = false;
    engine::Ref<engine::Text> hscoretext;
    engine::Quat calibrationQuaternion{1, 0, 0, 0};

    static void Describe(engine::TypeBuilder<MenuManager>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(engine::json& out) const override;

    void LaunchGame();
    void ShowParam();
    void SetAcc();
    // A slider of whole values 0 .. 3: 0 (off), 2, 4 or 8 samples.
    void SetAA(float value);
    void ExitScene();
    // Takes the device's attitude now as the rest attitude and stores it.
    void AccCalibration();

    // The sample count for a slider value.
    static int SamplesFor(float value);
};

// Sways the menu's camera up and down over the city and leans it with the steering, as
// the craft leans in flight.
class Cameramovement : public engine::Component {
public:
    float zrotation = 0, xrotation = 0;
    engine::Quat calibration{1, 0, 0, 0};

    static void Describe(engine::TypeBuilder<Cameramovement>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(engine::json& out) const override;
    engine::Vec3 FixAcceleration(const engine::Vec3& acceleration) const;

    // The camera's height at `t` seconds of the app's run: between -100 and 80.
    static float HeightAt(double t) { return float(std::cos(0.1 * t) * 90.0 - 10.0); }
};

}  // namespace Selvaran
