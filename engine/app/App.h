// The frame loop, the same in a window and headless. Engine modules join it through
// engine/core/Systems.h, at the stages named below.
//
// Every frame runs, in order:
//   1. clocks advance; input is sampled                      (Stage::Input)
//   2. the start pass
//   3. physics steps while the accumulated scaled time holds one; each runs the
//      physics-step hooks, routines waiting for a step, then  (Stage::Physics)
//   4. UI pointer events, then collider pointer events        (Stage::PointerEvents)
//   5. per-frame hooks
//   6. routines whose wait is over
//   7. due delayed and repeating calls by name
//   8. tweens                                                 (Stage::Tweens)
//   9. animators and clip animation                           (Stage::Animation)
//  10. late per-frame hooks
//  11. deferred destroys
//  12. particles, UI layout, visibility, drawing              (Stage::Render)
//  13. end-of-frame routines, then the destroys they asked for
//  14. a pending scene switch
//  15. the preference flush; audio and the frame limiter       (Stage::EndOfFrame)
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Systems.h"

namespace engine {

struct AppConfig {
    bool headless = true;
    double dt = 1.0 / 60.0;     // the fixed frame delta headless (and in a window when fixedClock)
    bool fixedClock = true;     // false: a window on the wall clock
    std::string dataDir = "data";
    std::string persistentDir;  // the data folder
};

class App {
public:
    static App& Get();
    // Prepares the engine: data paths, the preference store, the scene index, loaders.
    bool Init(const AppConfig& config, std::string& error);
    // Loads the first scene; false (with the reason) when it cannot.
    bool Start(const std::string& firstScene, std::string& error);
    // Runs one frame; false once the app has quit.
    bool RunFrame();
    // Quits at the end of the current frame (or now, between frames).
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return quit_; }
    // Pause and resume (window minimise or focus loss, or injected).
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // Ends the run: quit hooks, every object destroyed, preferences saved.
    void Shutdown();
    // Clears every object and clock so that another run can start in this process
    // (tests and tools).
    void Reset();

    int64_t Frame() const { return frame_; }
    double Now() const;  // t of the frame about to run
    const AppConfig& Config() const { return config_; }
    // A scene switch failed this run (for the exit code).
    bool SceneError() const { return sceneError_; }
    const std::string& SceneErrorText() const { return sceneErrorText_; }

private:
    void Quit();
    AppConfig config_;
    int64_t frame_ = 0;
    double lastTime_ = 0;
    double wallStart_ = 0;
    double accumulator_ = 0;
    bool started_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool paused_ = false;
    bool sceneError_ = false;
    std::string sceneErrorText_;
};

void RegisterCoreAssetLoaders();

}  // namespace engine
