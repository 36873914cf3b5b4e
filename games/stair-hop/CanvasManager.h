// The screen UI of the stair-hop scene: score, best and last scores, lives and diamonds;
// the game-over panel and its buttons (continue for a life or 100 diamonds, two free
// rewards that stay disabled, restart, skin shop, exit to the hub); the skin shop panel;
// and the four events of the side-panel transition.
//
// Buttons reach the click dispatcher OnClickedButton through their ButtonAnimation,
// which matches fragments of the button's object name ("ContinueWithLife",
// "ContinueWithDiamond", "ButtonGet3Life", "ButtonGet300Diamonds", "GameOver",
// "ButtonMask", "ButtonExit").
#pragma once

#include "engine/ui/UI.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class AnimationTransition;

class CanvasManager : public ComponentHelper {
public:
    static inline const char* kExitScene = "MainMenu";
    static constexpr int kContinuePrice = 100;

    // ---- scene data ----
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> bestScoreText;
    engine::Ref<engine::Text> lastScoreText;
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::CanvasGroup> canvasGroupInstruction;
    engine::Ref<engine::CanvasGroup> canvasGroupGameOver;
    engine::Ref<engine::CanvasGroup> canvasGroupMaskShop;
    engine::Ref<engine::Button> buttonContinueWithLife;
    engine::Ref<engine::Button> buttonContinueWithDiamond;
    engine::Ref<engine::Button> buttonGetFreeLife;
    engine::Ref<engine::Button> buttonGetFreeDiamonds;
    engine::Ref<engine::Button> buttonRestart;
    engine::Ref<engine::Button> buttonExit;
    engine::Ref<engine::Button> buttonCloseMask;
    engine::Ref<AnimationTransition> m_animationTransition;
    float timeAlphaAnim = 1;

    static inline engine::Event<> OnAnimationTransitionInStart;
    static inline engine::Event<> OnAnimationTransitionInEnd;
    static inline engine::Event<> OnAnimationTransitionOutStart;
    static inline engine::Event<> OnAnimationTransitionOutEnd;

    static void Describe(engine::TypeBuilder<CanvasManager>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;

    void SetPointText(int point);
    void SetDiamondText(int diamond);
    void SetBestScoreText(int p);
    void OnGameStart() {}
    void OnGameOverEnded();
    void ActivateButton(const engine::Ref<engine::Button>& b, bool activate);
    void ButtonLogic();
    void AddButtonListener();
    void RemoveListener();
    void SetCanvasGroupGameOverAlpha(float fromA, float toA);
    void OnClickedContinueWithLife();
    void OnClickedContinueWithDiamond();
    void OnClickedGetFreeLife() { RemoveListener(); }
    void OnClickedGetFreeDiamonds() { RemoveListener(); }
    void OnClickedRestart();
    void OnClickedButtonMask();
    void CloseButtonMask();
    void OnClickedButtonExit();
    void ExitGame();
    void ShowAds() {}
    void OnClickedButton(engine::Ref<engine::Object> b);

    static void _AnimationTransitionInStart() { OnAnimationTransitionInStart.Raise(); }
    static void _AnimationTransitionInEnd() { OnAnimationTransitionInEnd.Raise(); }
    static void _AnimationTransitionOutStart() { OnAnimationTransitionOutStart.Raise(); }
    static void _AnimationTransitionOutEnd() { OnAnimationTransitionOutEnd.Raise(); }

private:
    void RestartNow();
};

}  // namespace Torvanel::Plimsor
