// The tunnel's screen: the in-run score (the points times ten), the menu (its canvas
// group and, found by name under it at start, "ButtonSound" with its on and off icons
// as its first two children, "ButtonPlay", "ButtonExit", "ButtonRate" and the texts
// under "LastScore" and "BestScore"), and the two hints, the canvas's own children
// "TextTutoDesktop" and "TextTutoMobile".
//
// The menu takes touches only while its alpha is exactly 1; the score shows whenever it
// is not. The menu's clicks are bound here at start, nowhere in the scene.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace Torvanel::Grindlow {

class GameManager;

class CanvasManager : public engine::Component {
public:
    static inline const char* kExitScene = "MainMenu";

    // ---- scene data ----
    engine::Ref<engine::Text> textPoint;
    engine::Ref<engine::CanvasGroup> menu;
    // ---- found at start ----
    engine::Ref<engine::Button> buttonSound, buttonPlay, buttonExit, buttonRate;
    engine::Ref<engine::Text> lastScore, bestScore;
    engine::Ref<engine::Text> TextTutoDesktop, TextTutoMobile;
    engine::Ref<GameManager> _gameManager;
    engine::Ref<CanvasManager> _canvasManager;

    static void Describe(engine::TypeBuilder<CanvasManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    // The in-run text: the points times ten.
    void SetPoint(int point);
    void SetScoresCanvas();
    void SetSoundIcon();
    void OnClickedSoundButton();
    void TurnSoundOff();
    void TurnSoundOn();
    void OnClickedPlayButton();
    void OnClickedExitButton();
    void OnClickedRateButton();

    // The hint of the platform shows (the other hides); both keep their own colour.
    void ShowHint(bool mobile);
    void SetHintAlpha(float alpha);

    static std::string LastScoreText(int score) { return "LAST\nSCORE\n" + std::to_string(score); }
    static std::string BestScoreText(int score) { return "BEST\nSCORE\n" + std::to_string(score); }

private:
    engine::Ref<GameManager> gameManager();
    void FindMenuParts();
};

}  // namespace Torvanel::Grindlow
