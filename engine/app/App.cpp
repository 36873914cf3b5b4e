/*
 * Drives a run from Init and Start through repeated RunFrame calls to a quit, and lets Reset
 * prepare the same process for another run. RunFrame reads the clock, hands the delta to
 * TimeControl and then calls the world, the schedulers and the registered systems in a fixed
 * order. A quit request or a pending scene switch only takes effect near the end of a frame, after
 * the drawing stage. Init has to come before Start, since it reads the scene index.
 */
#include "engine/app/App.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Events.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace engine {

void RegisterTextAssetLoader();
void RegisterTemplateLoader();

void RegisterCoreAssetLoaders() {
    RegisterTextAssetLoader();
    RegisterTemplateLoader();
}

// The steady clock does not jump when the system time is changed, but its zero point is arbitrary,
// so only differences from wallStart_ mean anything.
static double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

App& App::Get() {
    static App a;
    return a;
}

bool App::Init(const AppConfig& config, std::string& error) {
    config_ = config;
    TimeControl::Reset();
    Assets::SetDataDir(config.dataDir);
    RegisterCoreAssetLoaders();
    if (!config.persistentDir.empty()) DataFolder::Set(config.persistentDir);
    Prefs::Open();
    if (!Scenes::ReadIndex(error)) return false;
    // Once per process: Init runs again for every run a test or tool starts.
    static bool listening = false;
    if (!listening) {
        listening = true;
        // The listener captures nothing, so it stays valid across every run in the process.
        Scenes::AddSwitchListener([](const std::string& name) {
            Prefs::FlushIfDirty();
            RecordEvent("scene", {{"name", name}});
        });
    }
    wallStart_ = WallSeconds();
    return true;
}

// With a fixed clock the time is multiplied out from the frame number, so rounding errors do not
// add up: frame 90 at a dt of 1/60 is 1.5 s.
double App::Now() const {
    if (config_.fixedClock) return double(frame_) * config_.dt;
    return WallSeconds() - wallStart_;
}

bool App::Start(const std::string& firstScene, std::string& error) {
    if (!Scenes::LoadNow(firstScene, error)) return false;
    started_ = true;
    return true;
}

void App::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    World::Get().SendPause(paused);
}

void App::RequestQuit() {
    quitRequested_ = true;
    RecordEvent("quit");
}

bool App::RunFrame() {
    if (quit_) return false;
    auto& world = World::Get();
    // 1. clocks and input
    double t = Now();
    // The first frame has no earlier time to measure from, so its delta is 0.
    double raw = frame_ == 0 ? 0.0 : t - lastTime_;
    lastTime_ = t;
    TimeControl::BeginFrame(frame_, raw, t);
    Systems::Run(Stage::Input);
    // 2. start pass
    world.StartPass();
    // 3. physics steps
    accumulator_ += TimeControl::ScaledDelta();
    const double step = Settings().fixedStep;
    int guard = 0;
    // With a step of 0.02 and a scaled delta of 1/60, one frame's 0.0167 gives no step, and the
    // next reaches 0.0333, runs one and keeps 0.0133. The 1e-9 lets a sum that rounding left just
    // short still count. The guard ends the loop after 1000 steps, and what is left waits for the
    // next frame.
    while (accumulator_ + 1e-9 >= step && guard++ < 1000) {
        accumulator_ -= step;
        TimeControl::SetInPhysicsStep(true);
        world.RunPhysicsStepHooks();
        Scheduler::ResumePhysicsStep();
        Systems::Run(Stage::Physics);
        TimeControl::SetInPhysicsStep(false);
    }
    // The tolerance above can take slightly more than was there, which leaves a tiny negative
    // rest.
    if (accumulator_ < 0) accumulator_ = 0;
    // 4. pointer events
    Systems::Run(Stage::PointerEvents);
    // 5-7. per-frame hooks, routines, delayed calls
    world.RunUpdate();
    Scheduler::ResumeFramePass();
    Invokes::RunDue();
    // 8-10.
    Systems::Run(Stage::Tweens);
    Systems::Run(Stage::Animation);
    world.RunLateUpdate();
    // 11. deferred destroys
    world.ProcessDestroys();
    // 12. particles, layout, visibility, drawing
    Systems::Run(Stage::Render);
    // 13. end of frame
    Scheduler::ResumeEndOfFrame();
    world.ProcessDestroys();
    // 14. scene switch
    if (Scenes::HasPending() && !quitRequested_) {
        std::string err;
        // A failed switch does not end the run; it is kept for SceneError().
        if (!Scenes::ProcessPending(err)) {
            sceneError_ = true;
            sceneErrorText_ = err;
        }
    }
    // 15. preferences, then audio and the frame limiter
    Prefs::FlushIfDirty();
    Systems::Run(Stage::EndOfFrame);
    world.CollectGarbage();
    ++frame_;
    if (quitRequested_) Quit();
    return !quit_;
}

void App::Quit() {
    if (quit_) return;
    quit_ = true;
    auto& world = World::Get();
    // Quit hooks run while the scene's objects still exist, and preferences are saved last so that
    // changes made by either step are included.
    world.SendQuit();
    world.DestroyScene(true);
    Prefs::Save();
    world.CollectGarbage();
}

void App::Reset() {
    auto& world = World::Get();
    world.DestroyScene(true);
    Scheduler::Clear();
    Invokes::Clear();
    world.ProcessDestroys();
    world.CollectGarbage();
    Assets::ClearCache();
    world.CollectGarbage();
    TimeControl::Reset();
    ResetEngineWideSettings();
    frame_ = 0;
    lastTime_ = 0;
    accumulator_ = 0;
    started_ = quitRequested_ = quit_ = paused_ = sceneError_ = false;
    sceneErrorText_.clear();
    wallStart_ = WallSeconds();
}

void App::Shutdown() {
    if (!quit_) {
        quit_ = true;
        auto& world = World::Get();
        world.SendQuit();
        world.DestroyScene(true);
        Prefs::Save();
    }
    // After a normal quit only this part runs. The asset cache is cleared before the shutdown
    // callbacks because one of them closes the audio device, and a clip can delete its buffer only
    // while that is open.
    Scheduler::Clear();
    Invokes::Clear();
    Assets::ClearCache();
    Systems::RunShutdown();
    World::Get().CollectGarbage();
}

}  // namespace engine
