// The run of the lane jumper. Four floors are stacked on the screen; each crossing
// uncovers one floor (never the one of the crossing before), puts a trap in its middle
// and sends a runner in from one end. A press makes the runner jump (holding it keeps
// the jump light and long); the far end scores, the trap ends the run.
//
//   start panel --Play--> crossings (score 1, +1 per crossing passed)
//        --trap--> wallet + "best" --1.5 s--> game-over panel
//        --Restart--> reload, straight into play | --Home--> reload, start panel | --Exit--> "MainMenu"
//
// Everything the player sees or is paid is 5 x score. The runners take the speed of
// the moment they are created; it rises by a step every few points up to a limit.
// P pauses and resumes (the time scale); Escape quits the app.
#pragma once

#include "engine/core/Core.h"

namespace lane_jumper {

// Values that outlive the scene: a restart skips the start panel.
struct GlobalValueBrastow {
    static inline bool isRestart = false;
    static inline bool isSound = true;  // effects on; mirrors the hub's sound flag
    static inline bool isMusic = true;  // kept; nothing reads it
};

class GameManagerBrastow : public engine::Component {
public:
    enum class GameState { Menu = 0, Playing = 1, Pause = 2, Fail = 3 };
    static inline const char* kBest = "best";

    // Set when it starts; absent once the scene is gone.
    static inline engine::Ref<GameManagerBrastow> instance;

    // ---- scene data ----
    GameState state = GameState::Menu;
    int score = 1;             // the crossing being played
    float speedPlayer = 5;     // units per second of new runners
    float limitedSpeed = 6;    // no raise once reached
    int increaseSpeedAfter = 5;  // points between raises
    float increaseStep = 0.15f;
    int increaseSpeedAfter_ = 0;  // the score of the next raise

    static void Describe(engine::TypeBuilder<GameManagerBrastow>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(engine::json& out) const override;

    // The instance's values (0, 0 and Menu without one) and the stored best.
    static int Score();
    static void SetScore(int value);
    static float Speed();
    static GameState CurrentState();
    static int Best();
    // 5 x score, what is shown and paid; it stops at the int range.
    static int Points();
    static int PointsOf(int score);

    // Starts the first crossing (once per run).
    void Play();
    // The runner met a trap: pays the wallet, keeps the best, shows the panel later.
    void GameOver();
    // Reloads the scene by its build index; with isRestart the start panel is skipped.
    void Restart(bool isRestart);
    engine::Routine ShowGameOverDelay(float time);
};

}  // namespace lane_jumper
