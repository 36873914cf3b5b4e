// The grid dodger's one controller, on the player's dot ("DotPlayer"). The dot sits on a
// three-by-three grid and moves one cell per swipe or arrow key; black dots fly across
// the grid from twelve lanes outside it and end the run at the first touch; a blue point
// dot waits on a random cell and scores 2 when taken, with a popup, and the next one
// appears elsewhere.
//
//   playing (controls on, time scale 1) --pause--> paused (time scale 0) --pause--> playing
//   playing --black dot--> over: "SavedScore" when the best was beaten, the wallet paid
//           the score once, time scale 0, the game-over screen
//   restart: reloads "Swipe"; exit: loads "MainMenu" (also while paused)
//
// The score and the best live only in the texts of their labels: they are parsed back
// every frame (a text that is not a plain integer reads as 0). The player's moves are
// one unit long; the point cells and the lanes use the grid's measured steps, taken from
// the marks "TopPoint" and "RightPoint".
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"

namespace grid_swipe {

class GameController : public engine::Component, public engine::ContactListener2D {
public:
    static inline const char* kSavedScore = "SavedScore";
    static inline const char* kScene = "Swipe";
    static inline const char* kHub = "MainMenu";
    enum class Dir { Up, Down, Right, Left };

    // ---- scene data ----
    engine::Ref<engine::Object> gameOver, restartButton, pauseButton, FadePanel;
    engine::Ref<engine::Object> ScoreText, GameOverScoreText, HighscoreText;
    engine::Ref<engine::Object> swipeAnywhere;  // the hint, shown until the first move
    engine::Ref<engine::Object> pausedPanel;    // shown while paused (resume and exit)
    engine::Ref<engine::AudioSource> playerAudioSource;
    engine::AssetRef<engine::AudioClip> moveSound, ScoreupSound, GameOverAudio;
    float BlackSpawnRate = 1;  // seconds between black dots
    engine::AssetRef<engine::Template> blackDotTemplate, blueDotTemplate, plusOneTemplate;

    // ---- run state ----
    std::vector<engine::Vec2> positionsBlackSpawn;  // the twelve lanes' entries
    bool controlsON = true;
    bool pause = false;
    bool NewHighscore = false;  // the best shown was beaten in this run
    bool gameIsOver = false;    // the first black dot was met: nothing more happens
    engine::Vec2 startPosition{0};
    engine::Ref<engine::Object> tileTop, tileRight;
    float horizontalValue = 1, verticalValue = 1;
    bool axisRelised = true;  // both axes read 0 since the last key move
    engine::Vec2 touchOrigin{-1, -1};  // x < 0: no touch followed
    bool moved = false;                // a move was made in this run (the hint goes)

    static void Describe(engine::TypeBuilder<GameController>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
    void EngineDumpState(engine::json& out) const override;

    void SpawnBlack();
    void SpawnBlue();
    void RestartButton();
    void PauseButton();
    void ExitScene();

    // Raises the best text to the score when the score passed it.
    void HighScoreUpdate();
    // Whether a move keeps the player inside the grid, and the move itself (a tween of
    // one unit from where the dot is now, and its sound).
    bool MoveAllowed(Dir d) const;
    void Move(Dir d);

    // The score and best as their labels show them (0 for a text that is no integer).
    int Score() const;
    int Best() const;
    // A label's text as a plain decimal integer: 0 when it is empty, holds anything else
    // or is beyond the int range.
    static int ParseScore(const std::string& text, bool* ok = nullptr);

private:
    int ParseLabel(const engine::Ref<engine::Object>& label) const;
    static void SetLabel(const engine::Ref<engine::Object>& label, const std::string& text);
    static std::string LabelText(const engine::Ref<engine::Object>& label);
    void Play(const engine::AssetRef<engine::AudioClip>& clip);
    static void Show(const engine::Ref<engine::Object>& o, bool on);
    void Swipe();
    void Keys();
    void GameOver();

    mutable bool badTextLogged_ = false;
};

}  // namespace grid_swipe
