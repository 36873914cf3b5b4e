// The brick hop's run: before the first press the brick hangs still under the pre-game
// canvas; the first press (or arrow key) starts the run and is its first hop; an obstacle
// or a fall out of the screen ends it. Every score trigger passed is worth 6 points.
//
//   PREGAME --first press--> INGAME (+1 "gamesPlayed")
//     --obstacle or fall--> GAMEOVER: wallet + score, "bestscore" when beaten
//     --1.5 s--> game-over canvas (Restart reloads the scene, Home loads the menu)
//
// Pause (the button or the back key) stops time and shows the pause canvas; Resume
// brings both back.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fawnridge {

enum class GameStates { PREGAME = 0, INGAME = 1, GAMEOVER = 2 };

class GameController : public engine::Component {
public:
    static inline const char* kBestScore = "bestscore";
    static inline const char* kGamesPlayed = "gamesPlayed";
    static constexpr int kPointsPerTrigger = 6;
    static constexpr float kGameOverDelay = 1.5f;

    // Set at creation; absent once the scene is gone.
    static inline engine::Ref<GameController> instance;

    // ---- scene data ----
    int score = 0;
    engine::Ref<engine::Text> scoreText, newBestScoreText, gameoverScoreText, gameoverBestScoreText,
        gamesPlayedText;
    engine::Ref<engine::Object> pregameCanvas, gameoverCanvas, ingameCanvas, pauseCanvas;

    // ---- run state ----
    GameStates currentState = GameStates::PREGAME;

    static void Describe(engine::TypeBuilder<GameController>& t);
    void EngineCreate() override;

    // The state of the scene's controller (PREGAME without one).
    static GameStates State();

    void StartGame();
    void addScore();
    // Ends the run once: pays the wallet, keeps the records, shows the canvas later.
    void GameOver();
    void CheckHighScore();
    void Pause();
    void Resume();

private:
    engine::Routine ShowGameOverCanvas();
    // The labels' own texts, before a number is appended to them.
    std::string gamesPlayedLabel_, bestScoreLabel_;
};

}  // namespace Fawnridge
