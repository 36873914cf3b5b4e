// The run state machine of the climber: the title, a run, its end and the pause flag,
// announced to the rest of the game through one event; the time scale for pause.
#pragma once

#include "games/arrow-climber/Singleton.h"

namespace Brenwold {

class GameManager : public Singleton<GameManager> {
public:
    enum class State { MainScreen = 0, Playing = 1, Failed = 2, Paused = 3 };

    // Raised on every change of the state, with the new state, in subscription order.
    engine::Event<State> gameStateChangeEvent;
    State gameState = State::MainScreen;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;

    State GameState() const { return gameState; }
    // Stores and announces a new state; the state it already holds changes nothing.
    void GameState(State state);

    void PauseGame();
    void ResumeGame();
    void ShowAd();

private:
    void OnGameStateChanged(State state);
};

}  // namespace Brenwold
