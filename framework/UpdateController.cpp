/*
 * Feeds the engine's start, update and physics-step hooks into the framework and the game.
 * EngineStart makes this component the instance that the static timer and camera calls look up,
 * then builds the framework's controllers and the game. The update and the physics step share
 * RunPass, each with its own callback, keyed map, removal queue and step length. Those lists are
 * static and do not belong to a component, whereas timers are routines of the current instance and
 * cannot start without one.
 */
#include "framework/UpdateController.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "framework/AdsController.h"
#include "framework/CameraController.h"
#include "framework/GameController.h"
#include "framework/GamePullController.h"
#include "framework/LanguageController.h"
#include "framework/MenusController.h"
#include "framework/ResourcesController.h"
#include "framework/Settings.h"
#include "framework/TranslationsController.h"

namespace Ostrevane {

using namespace engine;

void UpdateController::Describe(TypeBuilder<UpdateController>& t) {
    t.Field("mainCamera", &UpdateController::mainCamera);
    t.Field("gameCamera", &UpdateController::gameCamera);
}

// Looks up the current instance for calls that cannot work without one. With none it logs a
// warning naming the call and returns null, so the caller does nothing.
UpdateController* UpdateController::Live(const char* what) {
    UpdateController* c = instance.Get();
    if (!c) Log::Warning(std::string("UpdateController: no controller in the scene for ") + what);
    return c;
}

// ---------------------------------------------------------------- timers

Routine UpdateController::IETimer(float time, Actions::VoidVoid func) {
    co_await WaitSeconds(time);
    // An empty func is allowed: the routine then waits and ends without a call.
    if (func) Guarded(this, "Timer", [&] { func(); });
}

Routine UpdateController::IELaunchIt(float count, float deltaTime, Actions::VoidInt func, Actions::VoidVoid onEnd) {
    // The index is compared as a float, so a fractional count rounds up: 2.5 gives steps 0, 1 and
    // 2.
    for (int i = 0; float(i) < count; ++i) {
        if (func) Guarded(this, "LaunchIt step", [&] { func(i); });
        // The wait follows the last step too, so 20 steps of 0.015 s reach onEnd after about 0.3
        // s.
        co_await WaitSeconds(deltaTime);
    }
    if (onEnd) Guarded(this, "LaunchIt end", [&] { onEnd(); });
}

void UpdateController::StartTimer(float time, Actions::VoidVoid func) {
    StartRoutine(this, IETimer(time, std::move(func)), "Timer");
}

void UpdateController::StartLaunchIt(float count, float deltaTime, Actions::VoidInt func, Actions::VoidVoid onEnd) {
    // One shared "nothing" stands in for an empty end callback.
    static const Actions::VoidVoid nothing = [] {};
    StartRoutine(this, IELaunchIt(count, deltaTime, std::move(func), onEnd ? std::move(onEnd) : nothing), "LaunchIt");
}

void UpdateController::Timer(float time, Actions::VoidVoid func) {
    if (auto* c = Live("Timer")) c->StartTimer(time, std::move(func));
}

void UpdateController::LaunchIt(float count, float deltaTime, Actions::VoidInt func, Actions::VoidVoid onEnd) {
    if (auto* c = Live("LaunchIt")) c->StartLaunchIt(count, deltaTime, std::move(func), std::move(onEnd));
}

void UpdateController::StopAllTimers() {
    // With no instance there is no routine to stop, so this asks without a warning; the maps are
    // emptied either way.
    if (auto* c = instance.Get()) StopAllRoutines(c);
    updatables = {};
    fixedUpdatables = {};
    // Tells a pass under way that the map it walks was replaced. The size alone would not show it,
    // since a callback can empty the map and fill it again.
    ++mapGeneration_;
}

// ---------------------------------------------------------------- keyed callbacks

void UpdateController::AddUpdatable(const std::string& key, Actions::VoidFloat value) {
    if (!value) return;  // the keyed lists hold set callbacks only
    if (updatables.Contains(key)) Log::Warning("Reset Updatable");
    updatables.Set(key, std::move(value));
}

void UpdateController::AddFixedUpdatable(const std::string& key, Actions::VoidFloat value) {
    if (!value) return;
    if (fixedUpdatables.Contains(key)) Log::Warning("Reset FixedUpdatable");
    fixedUpdatables.Set(key, std::move(value));
}

// Only queues the key, because taking an entry out at once could shift the others under RunPass's
// walk by index.
void UpdateController::RemoveUpdatable(const std::string& key) { updatablesToRemove.push_back(key); }
void UpdateController::RemoveFixedUpdatable(const std::string& key) { fixedUpdatablesToRemove.push_back(key); }

void UpdateController::RunPass(Actions::VoidFloat& own, framework::InsertionMap<std::string, Actions::VoidFloat>& map,
                               std::vector<std::string>& toRemove, float dt, const char* what) {
    const Component* self = instance.Get();
    if (own) {
        Actions::VoidFloat f = own;  // the callback may replace itself
        Guarded(self, what, [&] { f(dt); });
    }
    // Walk by index: a callback may add keys (they run in this pass) or empty the maps
    // (StopAllTimers ends the pass).
    const uint64_t generation = mapGeneration_;
    for (size_t i = 0; i < map.size() && generation == mapGeneration_; ++i) {
        // The callback and its key are copied because the call may replace this entry or empty the
        // map while it runs.
        Actions::VoidFloat f = map.At(i).second;
        std::string who = "UpdateController \"" + map.At(i).first + "\"";
        GuardedCall(nullptr, who, what, [&] { f(dt); });
    }
    std::vector<std::string> keys;
    // The swap leaves the shared queue empty for the next pass. The queue holds keys, not
    // callbacks, so a key queued and then added again before this point is dropped as well.
    keys.swap(toRemove);
    for (const auto& k : keys) map.Remove(k);
}

void UpdateController::EngineUpdate() {
    RunPass(toUpdate, updatables, updatablesToRemove, Time::DeltaTime(), "update");
}

void UpdateController::EnginePhysicsStep() {
    RunPass(toFixedStep, fixedUpdatables, fixedUpdatablesToRemove, Time::FixedDeltaTime(), "physics step");
}

// ---------------------------------------------------------------- cameras

namespace {
// An unset object or one without a Camera gives an empty reference, which makes Switch do nothing
// and IsOn answer false.
Ref<Camera> CameraOf(const Ref<Object>& o) { return o ? o->GetComponent<Camera>() : Ref<Camera>(); }
void Switch(const Ref<Object>& o, bool on) {
    if (auto c = CameraOf(o)) c->SetEnabled(on);
}
bool IsOn(const Ref<Object>& o) {
    auto c = CameraOf(o);
    return c && c->Enabled();
}
}  // namespace

void UpdateController::SetMainCamera() {
    if (auto* c = Live("SetMainCamera")) {
        Switch(c->mainCamera, true);
        Switch(c->gameCamera, false);
    }
}

void UpdateController::SetGameCamera() {
    if (auto* c = Live("SetGameCamera")) {
        Switch(c->mainCamera, false);
        Switch(c->gameCamera, true);
    }
}

// Reads the camera's own enabled flag instead of a stored mode, so it also reflects a camera
// switched by other means. Without an instance the answer is false.
bool UpdateController::IsMainCamera() { return instance && IsOn(instance->mainCamera); }
bool UpdateController::IsGameCamera() { return instance && IsOn(instance->gameCamera); }

// ---------------------------------------------------------------- time

float UpdateController::time() { return float(Time::SceneTime()); }
float UpdateController::timeSinceLevelLoad() { return time() - lastSceneLoadTime; }

void UpdateController::OnSceneLoaded() {
    // The base for timeSinceLevelLoad: a scene loaded at 12 s and asked about at 15 s gives 3.
    lastSceneLoadTime = time();
    CameraController::cameraPosition({0, 0});
}

// ---------------------------------------------------------------- the scene start

void UpdateController::EngineStart() {
    // 1-4: the device, the platform, this instance, fresh keyed lists.
    ScreenSettings::SetSleepTimeoutNever(true);
    GameControllerFace::platform = GameControllerFace::Platform::Phone;
    // Must come before the Timer call at the end, which finds its component through Live; without
    // it the banner timer would not start.
    instance = this;
    updatables = {};
    fixedUpdatables = {};
    ++mapGeneration_;
    updatablesToRemove.clear();
    fixedUpdatablesToRemove.clear();
    // What the game's physics step and sounds rely on: a short fixed step (the path
    // runner's turn test needs at most 1/85 s) and a listener that is heard.
    if (Time::FixedDeltaTime() > 0.01f) Time::SetFixedDeltaTime(0.01f);
    AudioListenerSettings::SetVolume(1);
    AudioListenerSettings::SetPaused(false);
    // 5: the framework's controllers, in this order.
    GamePullController{};
    // These temporaries exist only for what their constructors do; TranslationsController, for
    // one, reads its table there.
    LanguageController{};
    Ostrevane::Settings{};
    TranslationsController{};
    MenusController{};
    ResourcesController::Create();
    AdsController::Create();
    // 6: the game.
    GameControllerFace::Construct();
    // 7: the banner request.
    Timer(2, [] {
        // Tested when the timer fires, not when it is set, because the instance can change in the
        // two seconds between.
        if (AdsController::instance) AdsController::instance->ShowBanner();
    });
}

void UpdateController::EngineDumpState(nlohmann::json& out) const {
    DumpFields f(out);
    f["updatables"] = updatables.Keys();
    f["fixedUpdatables"] = fixedUpdatables.Keys();
    f["routines"] = RoutineCount(const_cast<UpdateController*>(this));
    f["hasToUpdate"] = bool(toUpdate);
    f["hasToFixedStep"] = bool(toFixedStep);
    f["lastSceneLoadTime"] = JsonFloat(lastSceneLoadTime);
}

}  // namespace Ostrevane
