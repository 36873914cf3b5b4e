// Clocks, time scale and the engine-wide settings.
//
// The frame clock is advanced by the app loop once per frame. Game code reads:
//   Time::DeltaTime()        scaled, clamped frame delta (the fixed step inside a physics step)
//   Time::UnscaledDeltaTime()
//   Time::SmoothDeltaTime()  mean of the last 8 scaled deltas
//   Time::SceneTime()        scaled time since start
//   Time::RealTime()         unscaled time since start, across scene loads
//   Time::TimeSinceLevelLoad()
//   Time::FrameCount()
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
const char* OrientationName(Orientation o);

struct FogSettings {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    float start = 0;
    float end = 300;
};

struct AmbientSettings {
    Color color{0.2f, 0.2f, 0.2f, 1};
    float intensity = 1;
};

// Settings that hold for the whole engine. The first block returns to its defaults
// whenever the scene loader moves to a scene of another owning subsystem.
struct EngineSettings {
    float timeScale = 1.0f;
    float fixedStep = 0.01f;
    float longestFrame = 1.0f / 3.0f;
    int targetFrameRate = 60;
    Vec2 gravity2d{0.0f, -9.81f};
    Vec3 gravity3d{0.0f, -9.81f, 0.0f};
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    int antiAliasing = 4;
    // Not reset on a change of subsystem.
    Orientation orientation = Orientation::Portrait;
    bool sleepNever = false;
    bool fullScreen = false;
    // Per scene, applied at each load from the scene's render settings.
    FogSettings fog;
    AmbientSettings ambient;
};

EngineSettings& Settings();
// Restores the subsystem-reset block of the settings to the project defaults, and runs
// the modules' own reset hooks (physics layer matrices, for instance).
void ResetEngineWideSettings();
void AddEngineWideResetHook(std::function<void()> hook);
nlohmann::json SettingsToJson();

namespace Time {
double DeltaTimeD();
inline float DeltaTime() { return float(DeltaTimeD()); }
float UnscaledDeltaTime();
float SmoothDeltaTime();
double SceneTime();  // scaled time since start
double RealTime();   // unscaled time since start
double TimeSinceLevelLoad();
int64_t FrameCount();
bool InPhysicsStep();

float TimeScale();
void SetTimeScale(float scale);  // clamped to >= 0
float FixedDeltaTime();
void SetFixedDeltaTime(float step);  // >= 0.0001 s; raises the longest frame to it when below
float MaximumDeltaTime();
void SetMaximumDeltaTime(float longest);  // never below the fixed step
int TargetFrameRate();
void SetTargetFrameRate(int fps);
}  // namespace Time

// The app loop's side of the clock.
namespace TimeControl {
void Reset();
// Starts frame `frame` whose raw delta is `rawDelta` and whose real time is `realTime`.
void BeginFrame(int64_t frame, double rawDelta, double realTime);
void SetInPhysicsStep(bool on);
void MarkSceneLoaded();
double ScaledDelta();
}  // namespace TimeControl

}  // namespace engine
