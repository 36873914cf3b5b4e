/*
 * Holds two process-wide states, the engine settings and the frame clock, and derives the game's
 * time values from them. BeginFrame clamps and scales the raw delta with the current settings, and
 * the Time getters read the result until the next frame. While the physics flag is set, the delta
 * getters answer with the fixed step, but the accumulated times do not move. A settings reset
 * restores only some fields and does not itself touch the clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

const char* OrientationName(Orientation o) {
    switch (o) {
        case Orientation::Portrait: return "Portrait";
        case Orientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case Orientation::LandscapeLeft: return "LandscapeLeft";
        case Orientation::LandscapeRight: return "LandscapeRight";
    }
    return "Portrait";
}

EngineSettings& Settings() {
    static EngineSettings s;
    return s;
}

static std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void AddEngineWideResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void ResetEngineWideSettings() {
    // Hooks run before the defaults are put back, so whatever a hook writes to the fields below is
    // overwritten.
    for (auto& h : ResetHooks()) h();
    EngineSettings d;
    // Copied field by field because assigning the whole struct would also reset orientation,
    // sleepNever, fullScreen, fog and ambient. A new setting that must reset needs its own line
    // here.
    auto& s = Settings();
    s.timeScale = d.timeScale;
    s.fixedStep = d.fixedStep;
    s.longestFrame = d.longestFrame;
    s.targetFrameRate = d.targetFrameRate;
    s.gravity2d = d.gravity2d;
    s.gravity3d = d.gravity3d;
    s.listenerVolume = d.listenerVolume;
    s.listenerPaused = d.listenerPaused;
    s.antiAliasing = d.antiAliasing;
}


nlohmann::json SettingsToJson() {
    const auto& s = Settings();
    return {
        {"timeScale", JsonFloat(s.timeScale)},
        {"fixedStep", JsonFloat(s.fixedStep)},
        {"longestFrame", JsonFloat(s.longestFrame)},
        {"targetFrameRate", s.targetFrameRate},
        {"gravity2d", JsonVec(s.gravity2d)},
        {"gravity3d", JsonVec(s.gravity3d)},
        {"listenerVolume", JsonFloat(s.listenerVolume)},
        {"listenerPaused", s.listenerPaused},
        {"fog",
         {{"enabled", s.fog.enabled}, {"color", JsonColor(s.fog.color)}, {"start", JsonFloat(s.fog.start)},
          {"end", JsonFloat(s.fog.end)}}},
        {"ambient", {{"color", JsonColor(s.ambient.color)}, {"intensity", JsonFloat(s.ambient.intensity)}}},
        {"antiAliasing", s.antiAliasing},
        {"orientation", OrientationName(s.orientation)},
        {"sleepNever", s.sleepNever},
        {"fullScreen", s.fullScreen},
    };
}

namespace {
struct Clock {
    int64_t frame = 0;
    double rawDelta = 0;      // clamped
    double scaledDelta = 0;
    double scaledTime = 0;
    double realTime = 0;
    double levelLoadScaled = 0;
    bool inPhysics = false;
    std::array<double, 8> history{};
    // Number of filled slots in history, at most 8; historyPos is the slot written next.
    int historyCount = 0;
    int historyPos = 0;
};
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

namespace Time {
double DeltaTimeD() { return C().inPhysics ? double(Settings().fixedStep) : C().scaledDelta; }
float UnscaledDeltaTime() { return C().inPhysics ? Settings().fixedStep : float(C().rawDelta); }
float SmoothDeltaTime() {
    auto& c = C();
    // Before the first frame the history is empty, and this avoids dividing by zero. With fewer
    // than 8 frames the mean covers just the filled slots, which start at 0.
    if (c.historyCount == 0) return float(c.scaledDelta);
    double sum = 0;
    for (int i = 0; i < c.historyCount; ++i) sum += c.history[size_t(i)];
    return float(sum / c.historyCount);
}
double SceneTime() { return C().scaledTime; }
double RealTime() { return C().realTime; }
double TimeSinceLevelLoad() { return C().scaledTime - C().levelLoadScaled; }
int64_t FrameCount() { return C().frame; }
bool InPhysicsStep() { return C().inPhysics; }

float TimeScale() { return Settings().timeScale; }
void SetTimeScale(float scale) { Settings().timeScale = std::max(0.0f, scale); }
float FixedDeltaTime() { return Settings().fixedStep; }
// The longest frame never falls below the fixed step, so that a physics step always
// fits in one frame.
void SetFixedDeltaTime(float step) {
    auto& s = Settings();
    s.fixedStep = std::max(0.0001f, step);
    // With a longest frame of 0.33, a step of 0.5 raises it to 0.5; lowering the step later does
    // not bring it back down.
    s.longestFrame = std::max(s.longestFrame, s.fixedStep);
}
float MaximumDeltaTime() { return Settings().longestFrame; }
void SetMaximumDeltaTime(float longest) { Settings().longestFrame = std::max(Settings().fixedStep, longest); }
int TargetFrameRate() { return Settings().targetFrameRate; }
void SetTargetFrameRate(int fps) { Settings().targetFrameRate = fps; }
}  // namespace Time

namespace TimeControl {
void Reset() { C() = Clock{}; }
void BeginFrame(int64_t frame, double rawDelta, double realTime) {
    auto& c = C();
    c.frame = frame;
    // With a longest frame of 0.25 and a time scale of 0.5, a 2 s stall gives a raw delta of 0.25
    // and a scaled delta of 0.125. Scaled time loses the rest of the stall, while realTime is
    // taken from the caller unclamped.
    c.rawDelta = std::min(rawDelta, double(Settings().longestFrame));
    if (c.rawDelta < 0) c.rawDelta = 0;
    c.scaledDelta = c.rawDelta * Settings().timeScale;
    c.scaledTime += c.scaledDelta;
    c.realTime = realTime;
    c.history[size_t(c.historyPos)] = c.scaledDelta;
    // The position wraps after slot 7, so the ninth frame overwrites the oldest delta.
    c.historyPos = (c.historyPos + 1) % 8;
    c.historyCount = std::min(c.historyCount + 1, 8);
}
void SetInPhysicsStep(bool on) { C().inPhysics = on; }
void MarkSceneLoaded() { C().levelLoadScaled = C().scaledTime; }
double ScaledDelta() { return C().scaledDelta; }
}  // namespace TimeControl

}  // namespace engine
