// The panels of the orbit tap game, on one overlay canvas: the start panel (sound, rate,
// back to the games, play), the in-game controls (the point counter and pause), the pause
// layer with its resume control, and the game-over panel (best, restart, home, social).
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
class Text;
}  // namespace engine

namespace orbit_timing {

namespace Dot {
class SoundManager;
}

class MenuManager : public engine::Component {
public:
    // Set at creation; absent once the scene is gone.
    static inline engine::Ref<MenuManager> Instance;

    // ---- scene data ----
    engine::Ref<engine::Object> Startmenu;
    engine::Ref<engine::Object> GUI;
    engine::Ref<engine::Object> Gameover;
    // Shown while the game is paused (outside GUI, which pausing hides); optional.
    engine::Ref<engine::Object> Pausemenu;
    engine::Ref<Dot::SoundManager> soundSet;

    static void Describe(engine::TypeBuilder<MenuManager>& t);
    void EngineCreate() override;

    void StartGame();
    // Freezes the game (time scale 0) or lets it go on.
    void Pause();
    void RestartGame();
    void HomeScene();
    void NextLevel();
    void GameOver();

private:
    void PlayClick();
};

class MainMenuStartMenu : public engine::Component {
public:
    engine::Ref<engine::Text> soundTxt;
    engine::Ref<Dot::SoundManager> sound;

    static void Describe(engine::TypeBuilder<MainMenuStartMenu>& t);
    void EngineStart() override;

    // Switches the hub's sound flag; turning it on plays the click.
    void Sound();
    // Opens the app's store page.
    void Store();
    // Back to the hub's games.
    void Back();
};

class MainMenuGameOver : public engine::Component {
public:
    engine::Ref<engine::Text> bestTxt;
    engine::Ref<engine::Text> scoreTxt;  // the run's points (optional)
    // The social page; a setting, empty by default (an empty link is not opened).
    std::string facebookLink;

    static void Describe(engine::TypeBuilder<MainMenuGameOver>& t);
    void EngineStart() override;
    void Facebook();
};

}  // namespace orbit_timing
