// The screen of the octagon track: the start menu and its start tap, the in-run score,
// the continue offer (one life of the shared "LIFE" count, from 3 points on), the final
// game over with the stored records, and the restart and exit buttons.
//
// Every fade steps a canvas group's alpha by 0.03 a frame and ends on exactly 0 or 1;
// the start tap acts only while the menu's alpha is exactly 1. References left empty in
// the scene are found by name under the canvas: "Menu" (its canvas group) with
// "ButtonRestart", "ButtonExit", "scoreGameOverParent" and "TextStart"; "Score";
// "ScoreGameOverParent" with "LastScore" and "BestScore".
#pragma once

#include <string>

#include "engine/ui/UI.h"
#include "games/octagon-track/ComponentHelper.h"

namespace Torvanel::Farrowen {

class CanvasManager : public ComponentHelper {
public:
    static inline const char* kExitScene = "MainMenu";
    static constexpr float kFadeStep = 0.03f;
    static constexpr float kMenuDelay = 2;
    static constexpr int kPointsForContinue = 3;

    // ---- scene data ----
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> lastScoreGameOver;
    engine::Ref<engine::Text> bestScoreGameOver;
    engine::Ref<engine::Text> textStart;
    engine::Ref<engine::Button> buttonRestart;
    engine::Ref<engine::Button> buttonExit;
    engine::Ref<engine::Button> buttonFreeLife;
    engine::Ref<engine::Button> buttonContinueYES;
    engine::Ref<engine::Button> buttonContinueNO;
    engine::Ref<engine::Object> scoreGameOverParent;
    engine::Ref<engine::CanvasGroup> menuCanvasGroup;
    engine::Ref<engine::CanvasGroup> continueCanvasGroup;
    engine::Ref<engine::Text> continueText;

    // ---- run state ----
    int m_point = 0;  // the run's points (the score shows ten times as many)

    static void Describe(engine::TypeBuilder<CanvasManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;

    void Add1Point();
    // The start tap (either half of the screen).
    void OnTouch();
    // Pays the run's score into the wallet, then offers a continue or ends the run.
    void OnGameEnded();
    void OnCLickedContinueYES();
    void OnCLickedContinueNO();
    void OnClickedRestart();
    void OnClickedExit();
    void OnClickedFreeLife();
    // Back to the hub at once (for a scene binding).
    void ExitScene();

    static std::string ContinueText(int lives);

private:
    void FindMissingReferences();
    void BindMenuButtons();
    void ShowScoreTexts(bool score, bool records);
    // Hides the start text's companions: the score, the records, the restart and
    // free-life buttons and the game-over frame.
    void HideRunTexts();
    void _ShowMenuGameOver();
    void StartFade(const engine::Ref<engine::CanvasGroup>& group, bool in, bool startGameAtEnd = false);
    engine::Routine StartMenu();
    engine::Routine Fade(engine::Ref<engine::CanvasGroup> group, bool in, bool startGameAtEnd);
};

}  // namespace Torvanel::Farrowen
