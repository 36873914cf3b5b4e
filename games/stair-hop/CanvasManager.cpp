/*
 * Connects the game's state to the screen: score and diamond events from GameManager become texts,
 * and the end of a game over fades in the panel with its buttons. A tap arrives at
 * OnClickedButton, which picks an action from the button's object name. Continuing disables the
 * buttons, fades the panel out, takes the price and hands over to PlayerManager. Restarting closes
 * the side panels first and reloads the scene from their callback. Whether a button is
 * interactable is the shared lock: RemoveListener takes it away, ButtonLogic and AddButtonListener
 * give it back, and the dispatcher drops taps on a disabled button.
 */
#include "games/stair-hop/CanvasManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/AnimButtonHierarchy.h"
#include "games/stair-hop/AnimationTransition.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/PlayerManager.h"
#include "shared/ArrayPrefs.h"

namespace Torvanel::Plimsor {

using namespace engine;

void CanvasManager::Describe(TypeBuilder<CanvasManager>& t) {
    t.Field("scoreText", &CanvasManager::scoreText);
    t.Field("bestScoreText", &CanvasManager::bestScoreText);
    t.Field("lastScoreText", &CanvasManager::lastScoreText);
    t.Field("lifeText", &CanvasManager::lifeText);
    t.Field("diamondText", &CanvasManager::diamondText);
    t.Field("canvasGroupInstruction", &CanvasManager::canvasGroupInstruction);
    t.Field("canvasGroupGameOver", &CanvasManager::canvasGroupGameOver);
    t.Field("canvasGroupMaskShop", &CanvasManager::canvasGroupMaskShop);
    t.Field("buttonContinueWithLife", &CanvasManager::buttonContinueWithLife);
    t.Field("buttonContinueWithDiamond", &CanvasManager::buttonContinueWithDiamond);
    t.Field("buttonGetFreeLife", &CanvasManager::buttonGetFreeLife);
    t.Field("buttonGetFreeDiamonds", &CanvasManager::buttonGetFreeDiamonds);
    t.Field("buttonRestart", &CanvasManager::buttonRestart);
    t.Field("buttonExit", &CanvasManager::buttonExit);
    t.Field("buttonCloseMask", &CanvasManager::buttonCloseMask);
    t.Field("m_animationTransition", &CanvasManager::m_animationTransition);
    t.Field("timeAlphaAnim", &CanvasManager::timeAlphaAnim);
    t.Method("SetBestScoreText", &CanvasManager::SetBestScoreText);
    t.Method("OnClickedContinueWithLife", &CanvasManager::OnClickedContinueWithLife);
    t.Method("OnClickedContinueWithDiamond", &CanvasManager::OnClickedContinueWithDiamond);
    t.Method("OnClickedGetFreeLife", &CanvasManager::OnClickedGetFreeLife);
    t.Method("OnClickedGetFreeDiamonds", &CanvasManager::OnClickedGetFreeDiamonds);
    t.Method("OnClickedRestart", &CanvasManager::OnClickedRestart);
    t.Method("OnClickedButtonMask", &CanvasManager::OnClickedButtonMask);
    t.Method("CloseButtonMask", &CanvasManager::CloseButtonMask);
    t.Method("OnClickedButtonExit", &CanvasManager::OnClickedButtonExit);
    t.Method("ExitGame", &CanvasManager::ExitGame);
    t.Method("ShowAds", &CanvasManager::ShowAds);
    t.Method("OnClickedButton", &CanvasManager::OnClickedButton);
}

// The events belong to the GameManager class and not to an instance, so they outlive this
// component. Each handler added here needs its matching Remove in EngineDisable.
void CanvasManager::EngineEnable() {
    GameManager::OnSetPoint.Add(this, &CanvasManager::SetPointText);
    GameManager::OnSetDiamond.Add(this, &CanvasManager::SetDiamondText);
    GameManager::OnGameStart.Add(this, &CanvasManager::OnGameStart);
    GameManager::OnGameOverEnded.Add(this, &CanvasManager::OnGameOverEnded);
}

void CanvasManager::EngineDisable() {
    GameManager::OnSetPoint.Remove(this, &CanvasManager::SetPointText);
    GameManager::OnSetDiamond.Remove(this, &CanvasManager::SetDiamondText);
    GameManager::OnGameStart.Remove(this, &CanvasManager::OnGameStart);
    GameManager::OnGameOverEnded.Remove(this, &CanvasManager::OnGameOverEnded);
}

void CanvasManager::EngineStart() {
    auto gm = gameManager();
    if (!gm) return;
    SetBestScoreText(gm->GestBestScore());
    // The best score is written first; a score of 0 then leaves it alone unless the stored best is
    // negative.
    SetPointText(0);
    if (lastScoreText) lastScoreText->SetText("Last: " + std::to_string(gm->GestLastScore()));
    if (lifeText) lifeText->SetText("x " + std::to_string(gm->GetLife()));
    if (canvasGroupInstruction) canvasGroupInstruction->alpha = 1;
    if (canvasGroupGameOver) canvasGroupGameOver->alpha = 0;
    if (canvasGroupMaskShop) canvasGroupMaskShop->alpha = 0;
    if (canvasGroupGameOver) canvasGroupGameOver->object().SetActive(false);
    SetDiamondText(gm->diamond());
}

// ---- texts ----

void CanvasManager::SetPointText(int point) {
    if (scoreText) scoreText->SetText(std::to_string(point));
    auto gm = gameManager();
    // The best score on screen follows the run as soon as it is beaten; only the text changes
    // here. With a best of 12, a score of 12 leaves it and 13 shows "best: 13".
    if (gm && gm->GestBestScore() < point) SetBestScoreText(point);
}

void CanvasManager::SetDiamondText(int diamond) {
    if (diamondText) diamondText->SetText("x " + std::to_string(diamond));
}

void CanvasManager::SetBestScoreText(int p) {
    if (bestScoreText) bestScoreText->SetText("best: " + std::to_string(p));
}

// ---- the game-over panel ----

void CanvasManager::OnGameOverEnded() {
    // The continue buttons get their state before the panel appears, so they already look right
    // during the fade. AddButtonListener runs once the fade has ended and enables restart and exit
    // as well.
    ButtonLogic();
    if (!canvasGroupGameOver) return;
    canvasGroupGameOver->alpha = 0;
    canvasGroupGameOver->object().SetActive(true);
    Ref<CanvasManager> self(this);
    Tweens::Fade(*canvasGroupGameOver, 1, timeAlphaAnim).SetLink(this).OnComplete([self] { self->AddButtonListener(); });
}

// A disabled button is also dimmed to half alpha if it carries a CanvasGroup; without one only its
// interactable state changes.
void CanvasManager::ActivateButton(const Ref<Button>& b, bool activate) {
    if (!b) return;
    if (auto group = b->object().GetComponent<CanvasGroup>()) group->alpha = activate ? 1.0f : 0.5f;
    b->SetInteractable(activate);
}

// Without a game manager this counts as no life and 0 diamonds, so both continue buttons go off.
void CanvasManager::ButtonLogic() {
    auto gm = gameManager();
    bool life = gm && gm->HaveLife();
    int diamonds = gm ? gm->diamond() : 0;
    ActivateButton(buttonContinueWithLife, life);
    ActivateButton(buttonGetFreeLife, false);
    ActivateButton(buttonGetFreeDiamonds, false);
    // The price itself is enough: 100 diamonds enable the button, 99 do not.
    ActivateButton(buttonContinueWithDiamond, diamonds >= kContinuePrice);
}

// The counterpart of RemoveListener. The continue buttons go through ButtonLogic again, so they
// come back only if the player can still pay.
void CanvasManager::AddButtonListener() {
    ButtonLogic();
    if (buttonRestart) buttonRestart->SetInteractable(true);
    if (buttonExit) buttonExit->SetInteractable(true);
}

// Locks the buttons against further taps until AddButtonListener runs. A button that is not set in
// the scene is skipped.
void CanvasManager::RemoveListener() {
    // The exit button keeps its state: the hub stays reachable.
    for (auto* b : {&buttonContinueWithLife, &buttonGetFreeLife, &buttonGetFreeDiamonds, &buttonContinueWithDiamond,
                    &buttonRestart})
        if (*b) (*b)->SetInteractable(false);
}

void CanvasManager::SetCanvasGroupGameOverAlpha(float fromA, float toA) {
    if (!canvasGroupGameOver) return;
    Ref<CanvasGroup> group = canvasGroupGameOver;
    Ref<CanvasManager> self(this);
    group->alpha = fromA;
    Tweens::To<float>(TweenTarget(&group->object()), [group] { return group->alpha; },
                      [group](float a) { group->alpha = a; }, toA, timeAlphaAnim)
        .SetLink(this)
        .OnComplete([self, group, toA] {
            group->alpha = toA;
            // The test uses the requested end value and not the tweened alpha, so rounding cannot
            // keep a faded-out panel active.
            if (toA == 0) group->object().SetActive(false);
            self->AddButtonListener();
        });
}

// ---- continue ----

void CanvasManager::OnClickedContinueWithLife() {
    auto gm = gameManager();
    if (!gm) return;
    // The counts are tested again at the click: they may have changed since the panel came up.
    if (!gm->HaveLife()) {
        ButtonLogic();
        return;
    }
    // The lock comes before the payment: a second tap during the fade reaches OnClickedButton,
    // finds the button not interactable and is dropped, so one continue costs one life.
    RemoveListener();
    SetCanvasGroupGameOverAlpha(1, 0);
    gm->AddLife(-1);
    if (lifeText) lifeText->SetText("x " + std::to_string(gm->GetLife()));
    if (auto player = playerManager()) player->Continue();
}

void CanvasManager::OnClickedContinueWithDiamond() {
    auto gm = gameManager();
    if (!gm) return;
    // The count is read once, so the test and the subtraction use the same number: 130 diamonds
    // become 30.
    int diamonds = gm->diamond();
    if (diamonds < kContinuePrice) {
        ButtonLogic();
        return;
    }
    RemoveListener();
    SetCanvasGroupGameOverAlpha(1, 0);
    gm->diamond(diamonds - kContinuePrice);
    if (auto player = playerManager()) player->Continue();
}

// ---- restart and exit ----

void CanvasManager::OnClickedRestart() {
    for (auto& group : FindObjectsOfType<AnimButtonHierarchy>())
        if (group->object().ActiveInHierarchy()) group->DoAnimOut();
    // Every tween stops where it is, the groups' move-outs included.
    Tweens::KillAll();
    // The transition has to start after KillAll, which would otherwise stop its tweens and with
    // them the callback that restarts. With no transition set, the restart is immediate.
    Ref<CanvasManager> self(this);
    if (m_animationTransition) m_animationTransition->DoAnimationIn([self] {
        if (self) self->RestartNow();
    });
    else RestartNow();
}

void CanvasManager::RestartNow() {
    RemoveListener();
    StopAllRoutines(this);
    // The next scene opens with the colour on screen now.
    if (auto camera = cam()) shared::ArrayPrefs::SetColor("BACKGROUND_COLOR", camera->backgroundColor);
    // Saving follows SetColor so that the colour is part of what is written; ColorManager reads
    // the same key when the scene comes up again.
    Prefs::Save();
    // Stops what is still running or was started while the panels closed, before the scene is
    // replaced.
    Tweens::KillAll();
    Scenes::LoadAsync(Scenes::ActiveName());
}

void CanvasManager::OnClickedButtonExit() {
    RemoveListener();
    Scenes::Load(kExitScene);
}

void CanvasManager::ExitGame() { Scenes::Load(kExitScene); }

// ---- the skin shop ----

void CanvasManager::OnClickedButtonMask() {
    if (!canvasGroupMaskShop) return;
    Ref<CanvasGroup> shop = canvasGroupMaskShop;
    // Alpha goes to 0 before the object is activated, so the shop does not flash up at its old
    // alpha.
    shop->alpha = 0;
    shop->object().SetActive(true);
    Tweens::Fade(*shop, 1, 1).SetLink(this);
    // Both flags are set on each opening because CloseButtonMask clears them. The shop takes input
    // from the start of its 1 s fade.
    shop->interactable = true;
    shop->blocksRaycasts = true;
    // Every opening adds one more listener: a click on close runs it once per opening.
    if (buttonCloseMask) buttonCloseMask->onClick.AddListener(this, [self = Ref<CanvasManager>(this)] {
        if (self) self->CloseButtonMask();
    });
}

void CanvasManager::CloseButtonMask() {
    if (!canvasGroupMaskShop) return;
    Ref<CanvasGroup> shop = canvasGroupMaskShop;
    // Input to the shop stops at once, but it goes on blocking raycasts until the fade ends, so
    // taps do not fall through to what lies behind it.
    shop->interactable = false;
    Tweens::Fade(*shop, 0, 1).SetLink(this).OnComplete([shop] {
        shop->blocksRaycasts = false;
        shop->alpha = 0;
        shop->object().SetActive(false);
    });
}

// ---- the click dispatcher ----

void CanvasManager::OnClickedButton(Ref<Object> b) {
    if (!b) return;
    auto button = b->GetComponent<Button>();
    // This test is what makes RemoveListener effective: the press animation calls the dispatcher
    // whatever the state of the Button.
    if (!button || !button->IsInteractable()) return;
    const std::string& name = b->Name();
    auto has = [&](const char* fragment) { return name.find(fragment) != std::string::npos; };
    // The fragments are tried in order and the first match wins, with case taken into account. A
    // button named "GameOverContinueWithLife" would continue and not restart, because "GameOver"
    // is tested later. A name that matches nothing is ignored.
    if (has("ContinueWithLife")) OnClickedContinueWithLife();
    else if (has("ContinueWithDiamond")) OnClickedContinueWithDiamond();
    else if (has("ButtonGet3Life") || has("ButtonGet300Diamonds")) RemoveListener();
    else if (has("GameOver")) OnClickedRestart();
    else if (has("ButtonMask")) OnClickedButtonMask();
    else if (has("ButtonExit")) OnClickedButtonExit();
}

}  // namespace Torvanel::Plimsor
