// The quiz's screens and how the player moves between them: the main screen, the mode
// select, the four play screens (each with its mode's component), the game-over screen
// over the play screen, and the quit confirmation. The back key acts on the current
// screen by its object name.
#pragma once

#include "engine/core/Core.h"
#include "games/ink-word-quiz/QuizRules.h"

namespace Wendrath {

class GamePlayBase;

class GameUIController : public engine::Component {
public:
    static inline engine::Ref<GameUIController> instance;
    // The mode being played or last played; kept across scene loads.
    static inline GameMode ActiveGameMode = GameMode::Classic;

    engine::Ref<engine::Object> MainScreen, SelectModeScreen;
    engine::Ref<engine::Object> GamePlayScreen_Classic, GamePlayScreen_Chrono, GamePlayScreen_FindColor,
        GamePlayScreen_TapColor;
    engine::Ref<engine::Object> GameOverScreen, QuitConfirmScreen;
    engine::Ref<engine::Object> CurrentActiveScreen;  // where the back key acts

    static void Describe(engine::TypeBuilder<GameUIController>& t);
    void EngineCreate() override;
    void EngineUpdate() override;

    void LoadSelectModeScreen();
    void LoadGamePlay(GameMode gameMode);
    // Stores the mode, waits 2 s (or one frame), then shows its play screen and starts the run.
    engine::Routine ActivateGamePlay(GameMode gameMode, bool wait);
    void LoadGameOverScreen();
    void LoadMainScreen();
    void LoadQuitConfirm();
    void OnQuitConfirmCancel();
    void OnReplayGame();
    void OnRescueGame();
    void HandleBackButton();

    // The play screen of a mode (none outside the four).
    engine::Ref<engine::Object> PlayScreenOf(GameMode mode) const;
    // True from a mode's choice until its play screen shows.
    bool PlayPending() const;

private:
    void StartPlay(GameMode mode, bool wait);
    engine::RoutineHandle pending_;
};

}  // namespace Wendrath
