// The level's spine: the state (menu, playing, dead), the start of play, the won and the
// lost level, and the reload of the scene by its build index, which brings the player back
// to the start panel on the next level or the same one.
#pragma once

#include "engine/core/Core.h"

namespace turn_path {

class GameManagerFendry : public engine::Component {
public:
    enum class GameState { Menu = 0, Playing = 1, Pause = 2, Dead = 3 };

    // Seconds from a won or a lost level to the reload.
    static constexpr float kSuccessDelay = 1.5f;
    static constexpr float kGameOverDelay = 1.0f;
    // Points paid per won level, times its number.
    static constexpr int kPointsPerLevel = 6;

    static inline engine::Ref<GameManagerFendry> instance;

    GameState state = GameState::Menu;
    int score = 0;

    static void Describe(engine::TypeBuilder<GameManagerFendry>& t);
    void EngineStart() override;

    // The state of the scene's manager (Menu when there is none).
    static GameState CurrentState();
    static void SetCurrentState(GameState s);
    static int Score();
    static void SetScore(int s);
    // The highest level reached, as stored (never below 1).
    static int HighLevel();

    void Play();
    void GameSuccess();
    void GameOver();
    void Restart();
    engine::Routine WaitForRestart(float time);
};

}  // namespace turn_path
