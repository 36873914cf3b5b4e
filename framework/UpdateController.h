// UpdateController: the framework's one scene component and the single door through
// which the engine's per-frame and per-physics-step callbacks enter the game. Each tick
// it calls the game's own callback (toUpdate / toFixedStep), then every callback
// registered under a string key, in key order, and drops the keys queued for removal
// only after the whole pass. It runs the framework's timers, switches between the
// scene's two cameras and remembers the time of the last scene passage.
//
// Its start step builds the framework and then the game (see EngineStart below and
// GameController.h for how the game plugs in).
//
//   UpdateController::Timer(0.2f, [] { ... });                  // once, 0.2 s later
//   UpdateController::LaunchIt(20, 0.015f, [](int i) { ... }, [] { ... });
//   UpdateController::AddUpdatable("spin", [](float dt) { ... });
//   UpdateController::RemoveUpdatable("spin");                  // after this frame's pass
//
// Every callback runs inside the engine's failure containment: a failing one is logged
// and the pass goes on with the next (the queued removals of that tick still happen).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/Actions.h"
#include "framework/InsertionMap.h"

namespace Ostrevane {

class UpdateController : public engine::Component {
public:
    // ---- scene data ----
    engine::Ref<engine::Object> mainCamera;  // the camera SetMainCamera turns on
    engine::Ref<engine::Object> gameCamera;  // the camera SetGameCamera turns on

    // ---- class-wide state (lives as long as the process) ----
    static inline engine::Ref<UpdateController> instance;
    static constexpr int version = 1;
    static inline Actions::VoidFloat toUpdate;     // the game's per-frame callback
    static inline Actions::VoidFloat toFixedStep;  // the game's per-step callback; empty between runs
    static inline engine::Ref<engine::Object> theme;  // the looping theme's sound player
    static inline framework::InsertionMap<std::string, Actions::VoidFloat> updatables;
    static inline framework::InsertionMap<std::string, Actions::VoidFloat> fixedUpdatables;
    static inline std::vector<std::string> updatablesToRemove;
    static inline std::vector<std::string> fixedUpdatablesToRemove;
    static inline float lastSceneLoadTime = 0;

    static void Describe(engine::TypeBuilder<UpdateController>& t);

    // ---- timers (routines of the current instance, in scaled game time) ----
    // func is called once, `time` seconds later (never inside this call).
    static void Timer(float time, Actions::VoidVoid func);
    // func(0) at once, func(1) deltaTime later ... for every whole i below count, then
    // onEnd deltaTime after the last call; with count <= 0 onEnd runs at once.
    static void LaunchIt(float count, float deltaTime, Actions::VoidInt func, Actions::VoidVoid onEnd);
    // Stops every routine of the controller, then empties both keyed maps (the removal
    // queues and the game's two callbacks stay as they are).
    static void StopAllTimers();
    // The instance forms of Timer and LaunchIt, and the routines they start.
    void StartTimer(float time, Actions::VoidVoid func);
    void StartLaunchIt(float count, float deltaTime, Actions::VoidInt func, Actions::VoidVoid onEnd);
    engine::Routine IETimer(float time, Actions::VoidVoid func);
    engine::Routine IELaunchIt(float count, float deltaTime, Actions::VoidInt func, Actions::VoidVoid onEnd);

    // ---- keyed callbacks ----
    // An existing key logs the warning "Reset Updatable" ("Reset FixedUpdatable") and
    // takes the new callback in its old place.
    static void AddUpdatable(const std::string& key, Actions::VoidFloat value);
    static void AddFixedUpdatable(const std::string& key, Actions::VoidFloat value);
    // The key stays until the end of the next pass of its kind.
    static void RemoveUpdatable(const std::string& key);
    static void RemoveFixedUpdatable(const std::string& key);

    // ---- cameras ----
    static void SetMainCamera();
    static void SetGameCamera();
    static bool IsMainCamera();
    static bool IsGameCamera();

    // ---- time ----
    static float time();                // scaled game time since the app started
    static float timeSinceLevelLoad();  // time() - lastSceneLoadTime
    // The end of a scene passage: records the time and puts the GUI camera at (0, 0).
    static void OnSceneLoaded();

    // ---- engine hooks ----
    // The framework scene start: never sleep; platform Phone; this instance; fresh keyed
    // lists; a fixed step of at most 0.01 s and an audible listener; the pools,
    // languages, settings, translations, menu queue, resources and adverts; the game
    // (GameControllerFace::Construct); the banner request 2 s later.
    void EngineStart() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;
    void EngineDumpState(nlohmann::json& fields) const override;

private:
    // One pass over the game's callback and a keyed map, then its removals.
    static void RunPass(Actions::VoidFloat& own, framework::InsertionMap<std::string, Actions::VoidFloat>& map,
                        std::vector<std::string>& toRemove, float dt, const char* what);
    static UpdateController* Live(const char* what);
    static inline uint64_t mapGeneration_ = 0;  // bumped when StopAllTimers replaces the maps
};

}  // namespace Ostrevane
