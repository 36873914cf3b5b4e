// The run of the orbit tap game. Two joined dots: one is the pivot, the other orbits it;
// a press while the orbiting dot is over the target scores and swaps the pivot, a press
// over nothing ends the run. Every gain is paid into the hub's wallet as it is scored.
//
//   start panel --MenuManager.StartGame--> Playing --miss--> Dead (game-over panel, "Best")
//        --RestartGame--> reload, straight into play | --HomeScene--> reload, start panel
//
// The statics of GlobalValue outlive the scene: isRestart carries the restart across the
// reload.
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace orbit_timing {

class Dots;
class MenuManager;

// Values that live for the whole app run.
struct GlobalValue {
    static inline bool isRestart = false;  // the next load skips the start panel
    static inline const char* Best = "Best";  // preference key of the best points
    // Kept for the game's settings; no code changes or reads them.
    static inline int levelPlaying = 1;
    static inline int worldPlaying = 1;
    static inline const char* WorldReached = "WorldReached";
    static inline const char* Coins = "Coins";
    static inline const char* Lives = "Lives";
    static inline const char* Points = "Points";
    static inline const char* Character = "Character";
    static inline const char* ChoosenCharacterID = "choosenCharacterID";
    static inline const char* ChoosenCharacterInstanceID = "ChoosenCharacterInstanceID";
};

// The point counter of the in-game controls.
class MainMenuUI : public engine::Component {
public:
    engine::Ref<engine::Text> pointTxt;
    engine::Ref<engine::Animator> pointAnim;  // trigger "add": the counter's bump
    int prePoint = 0;                         // the last value shown

    static void Describe(engine::TypeBuilder<MainMenuUI>& t);
    // Shows the run's points; a change bumps the counter.
    void SetText();
};

// A short-lived text over the play field ("Perfect"): it removes itself after livingTime.
class FloatingText : public engine::Component {
public:
    engine::Ref<engine::Text> floatingText;
    float livingTime = 2;

    static void Describe(engine::TypeBuilder<FloatingText>& t);
    void EngineStart() override;
    void SetText(const std::string& text, const engine::Color& color);
};

class GameManager : public engine::Component {
public:
    enum class GameState { Menu = 0, Playing = 1, Dead = 2, Finish = 3 };

    // Set at creation; absent once the scene is gone.
    static inline engine::Ref<GameManager> Instance;

    // ---- scene data ----
    engine::AssetRef<engine::Template> FloatingText;
    engine::Ref<MainMenuUI> MainUISet;

    // ---- run state ----
    GameState State = GameState::Menu;
    int Point = 0;
    engine::Ref<Dots> Player;
    engine::Ref<MenuManager> menuManager;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDumpState(engine::json& out) const override;

    // The stored best ("Best", default 0).
    static int SavedBest();
    static void SetSavedBest(int value);

    void StartGame();
    // A hit's gain: the run's points, the counter and the wallet at once.
    void AddPoint(int addpoint);
    // The miss: the game-over panel and the best record.
    void GameOver();
    // A text over a world point, on the overlay canvas of the menus.
    void ShowFloatingText(const std::string& text, engine::Vec2 positon, const engine::Color& color);
};

}  // namespace orbit_timing
