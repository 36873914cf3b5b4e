/*
 * Counts game overs and fades in a rating prompt once the limit is passed. The saved count steers
 * everything: the check reads it at the start of a game over, and each answer writes it back
 * before the popup fades out. Buttons are connected only when the fade-in has finished and are
 * disconnected after the fade-out, so one showing does not leave its listeners behind for the
 * next.
 */
#include "games/stair-hop/RateUsManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/services/Url.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/GameManager.h"
#include "hub/CommonData.h"

namespace Torvanel::Plimsor {

using namespace engine;

RateUsManager::RateUsManager() : ANDROIDURL(hub::CommonData::RateUrl) {}

void RateUsManager::Describe(TypeBuilder<RateUsManager>& t) {
    t.Field("NumberOfLevelPlayedToShowRateUs", &RateUsManager::NumberOfLevelPlayedToShowRateUs);
    t.Field("ANDROIDURL", &RateUsManager::ANDROIDURL);
    t.Field("btnYes", &RateUsManager::btnYes);
    t.Field("btnLater", &RateUsManager::btnLater);
    t.Field("btnNever", &RateUsManager::btnNever);
    t.Field("popupCanvasGroup", &RateUsManager::popupCanvasGroup);
    t.Method("CheckIfPromptRateDialogue", &RateUsManager::CheckIfPromptRateDialogue);
    t.Method("PromptPopup", &RateUsManager::PromptPopup);
    t.Method("HidePopup", &RateUsManager::HidePopup);
    t.Method("OnClickedYes", &RateUsManager::OnClickedYes);
    t.Method("OnClickedLater", &RateUsManager::OnClickedLater);
    t.Method("OnClickedNever", &RateUsManager::OnClickedNever);
}

void RateUsManager::EngineCreate() {
    if (!popupCanvasGroup) return;
    // The popup starts transparent and switched off, whatever state the scene holds it in.
    popupCanvasGroup->alpha = 0;
    popupCanvasGroup->object().SetActive(false);
}

void RateUsManager::EngineEnable() {
    GameManager::OnGameOverStarted.Add(this, &RateUsManager::CheckIfPromptRateDialogue);
}

void RateUsManager::EngineDisable() {
    GameManager::OnGameOverStarted.Remove(this, &RateUsManager::CheckIfPromptRateDialogue);
}

void RateUsManager::CheckIfPromptRateDialogue() {
    int n = Prefs::GetInt(kCount, 0);
    if (n == -1) return;
    // With a limit of 30, a stored 29 becomes 30 without a prompt, and a stored 30 gives 31 and
    // opens it. The count is not raised then, so an unanswered prompt returns at the next game
    // over.
    if (SaturatingAdd(n, 1) > NumberOfLevelPlayedToShowRateUs) PromptPopup();
    else Prefs::SetInt(kCount, n + 1);
    Prefs::Save();
}

void RateUsManager::PromptPopup() {
    if (!popupCanvasGroup) return;
    popupCanvasGroup->alpha = 0;
    popupCanvasGroup->object().SetActive(true);
    Ref<RateUsManager> self(this);
    // Clicks during the one-second fade-in reach no handler, which prevents an answer by a stray
    // tap.
    Tweens::Fade(*popupCanvasGroup, 1, 1).SetLink(this).OnComplete([self] { self->AddButtonListeners(); });
}

void RateUsManager::HidePopup() {
    if (!popupCanvasGroup) return;
    popupCanvasGroup->alpha = 1;
    Ref<RateUsManager> self(this);
    Tweens::Fade(*popupCanvasGroup, 0, 1).SetLink(this).OnComplete([self] {
        // Switched off only after the fade, since doing it earlier would cut the animation short.
        if (self->popupCanvasGroup) self->popupCanvasGroup->object().SetActive(false);
        self->RemoveButtonListener();
    });
}

void RateUsManager::AddButtonListeners() {
    Ref<RateUsManager> self(this);
    if (btnYes) btnYes->onClick.AddListener(this, [self] { self->OnClickedYes(); });
    if (btnLater) btnLater->onClick.AddListener(this, [self] { self->OnClickedLater(); });
    if (btnNever) btnNever->onClick.AddListener(this, [self] { self->OnClickedNever(); });
}

void RateUsManager::RemoveButtonListener() {
    // Removes just the listeners registered under this component; others on the same buttons stay.
    for (auto* b : {&btnYes, &btnLater, &btnNever})
        if (*b) (*b)->onClick.RemoveListeners(this);
}

void RateUsManager::OnClickedYes() {
    // Through the filtered link opener: only web and mail links, never a shell.
    Url::Open(ANDROIDURL);
    // Stored whether or not the player goes on to leave a rating.
    Prefs::SetInt(kCount, -1);
    Prefs::Save();
    HidePopup();
}

void RateUsManager::OnClickedLater() {
    // Starts the count afresh: with a limit of 30 the prompt comes back at the 31st game over from
    // here.
    Prefs::SetInt(kCount, 0);
    Prefs::Save();
    HidePopup();
}

void RateUsManager::OnClickedNever() {
    // The check returns early on -1, so neither counting nor prompting happens again.
    Prefs::SetInt(kCount, -1);
    Prefs::Save();
    HidePopup();
}

}  // namespace Torvanel::Plimsor
