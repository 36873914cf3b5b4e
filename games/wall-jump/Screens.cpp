/*
 * Drives two popups and a button that only logs. The rate prompt counts scene starts in the
 * preference store, fades its popup in once the limit is passed and listens to its buttons when
 * the fade is done; each answer rewrites the count and fades the popup out. The continue popup
 * chains two tweens, a scale-up and then a countdown, and turns the way the countdown ends into
 * the answer for the caller's callback. answered_ keeps that to one answer for each opening.
 */
#include "games/wall-jump/Screens.h"

#include "engine/prefs/Prefs.h"
#include "engine/services/Url.h"
#include "engine/ui/UiTweens.h"
#include "hub/CommonData.h"

namespace Torvanel::Pelligrin {

using namespace engine;

// ---- the rate prompt ----

void RateUsManager::Describe(TypeBuilder<RateUsManager>& t) {
    t.Field("NumberOfLevelPlayedToShowRateUs", &RateUsManager::NumberOfLevelPlayedToShowRateUs);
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
    popupCanvasGroup->alpha = 0;
    popupCanvasGroup->object().SetActive(false);
}

void RateUsManager::EngineStart() { CheckIfPromptRateDialogue(); }

// With a limit of 30, starts 1 to 30 raise the count to 30 and start 31 shows the popup. The count
// is then left at 30, so each later start shows it again until a click rewrites it.
void RateUsManager::CheckIfPromptRateDialogue() {
    int n = Prefs::GetInt(kCount, 0);
    if (n == -1) return;
    // The addition saturates, so a stored count at the top of int cannot wrap negative and pass
    // for one below the limit.
    if (SaturatingAdd(n, 1) > NumberOfLevelPlayedToShowRateUs) PromptPopup();
    else Prefs::SetInt(kCount, n + 1);
    Prefs::Save();
}

void RateUsManager::PromptPopup() {
    if (!popupCanvasGroup) return;
    popupCanvasGroup->alpha = 0;
    popupCanvasGroup->object().SetActive(true);
    Ref<RateUsManager> self(this);
    // The buttons get their listeners from the fade's callback, once the popup is fully visible.
    StartRoutine(this, DoLerpAlpha(popupCanvasGroup, 0, 1, 1, [self] { self->AddButtonListeners(); }), "DoLerpAlpha");
}

void RateUsManager::HidePopup() {
    if (!popupCanvasGroup) return;
    Ref<RateUsManager> self(this);
    StartRoutine(this, DoLerpAlpha(popupCanvasGroup, 1, 0, 1, [self] {
        if (self->popupCanvasGroup) self->popupCanvasGroup->object().SetActive(false);
        self->RemoveButtonListener();
    }), "DoLerpAlpha");
}

void RateUsManager::OnClickedYes() {
    // Through the filtered link opener: only web and mail links, never a shell.
    Url::Open(hub::CommonData::RateUrl);
    Prefs::SetInt(kCount, -1);
    Prefs::Save();
    HidePopup();
}

void RateUsManager::OnClickedLater() {
    // From 0 the whole count runs again, while the -1 written by the other two answers ends the
    // counting.
    Prefs::SetInt(kCount, 0);
    Prefs::Save();
    HidePopup();
}

void RateUsManager::OnClickedNever() {
    Prefs::SetInt(kCount, -1);
    Prefs::Save();
    HidePopup();
}

void RateUsManager::AddButtonListeners() {
    Ref<RateUsManager> self(this);
    if (btnYes) btnYes->onClick.AddListener(this, [self] { self->OnClickedYes(); });
    if (btnLater) btnLater->onClick.AddListener(this, [self] { self->OnClickedLater(); });
    if (btnNever) btnNever->onClick.AddListener(this, [self] { self->OnClickedNever(); });
}

void RateUsManager::RemoveButtonListener() {
    for (auto* b : {&btnYes, &btnLater, &btnNever})
        if (*b) (*b)->onClick.RemoveListeners(this);
}

Routine RateUsManager::DoLerpAlpha(Ref<CanvasGroup> group, float from, float to, float time,
                                   std::function<void()> callback) {
    if (group) group->alpha = from;
    float timer = 0;
    while (timer <= time) {
        timer += Time::DeltaTime();
        // A time of 0 still runs the loop once; the factor 1 avoids dividing by zero.
        if (group) group->alpha = Lerp(from, to, time > 0 ? timer / time : 1);
        co_await NextFrame();
    }
    // The last step can overshoot: with time 1 and frames of 0.4 s the timer reads 0.4, 0.8, 1.2.
    // Setting `to` makes the end value exact.
    if (group) group->alpha = to;
    if (callback) callback();
}

// ---- the leaderboard button ----

void ButtonLeaderboard::OnClicked() {
    Log::Warning("The leaderboard is available only on a phone with the leaderboard service.");
}

// ---- the continue popup ----

void PopupContinue::Describe(TypeBuilder<PopupContinue>& t) {
    t.Field("imageFillAmount", &PopupContinue::imageFillAmount);
    t.Field("button", &PopupContinue::button);
    t.Field("toBounce", &PopupContinue::toBounce);
    t.Method("OnClickedYes", &PopupContinue::OnClickedYes);
}

void PopupContinue::Close() {
    if (toBounce) toBounce->transform().SetLocalScale({0, 0, 1});
    if (button) button->SetInteractable(false);
}

void PopupContinue::EngineCreate() { Close(); }

void PopupContinue::OpenPopupContinue(std::function<void(bool)> success) {
    Close();
    success_ = std::move(success);
    answered_ = false;
    if (!toBounce) return;
    Ref<PopupContinue> self(this);
    Tweens::Scale(*toBounce, Vec3(1, 1, 1), 1).SetLink(this).OnComplete([self] {
        // The button becomes clickable only here, when the one-second scale-up is done and there
        // is a countdown to stop.
        if (self->button) self->button->SetInteractable(true);
        if (!self->imageFillAmount) return;
        // Completing ends the offer; a kill (the player took it) continues. The kill that
        // follows every completion must not answer a second time.
        self->countdown_ = Tweens::FillAmount(*self->imageFillAmount, 0, 2)
                               .SetEase(Ease::Linear)
                               .SetLink(self.Get())
                               .OnComplete([self] { self->Finish(false); })
                               .OnKill([self] { self->Finish(true); });
    });
}

void PopupContinue::Finish(bool continued) {
    if (answered_) return;
    // Set before the callback and Destroy, since either may end the linked tween and come back
    // here through OnKill.
    answered_ = true;
    if (button) button->SetInteractable(false);
    if (success_) success_(continued);
    Destroy(Ref<Object>(&object()));
}

void PopupContinue::OnClickedYes() {
    if (button) button->SetInteractable(false);
    // The answer is not given here directly: the kill fires OnKill, which calls Finish(true).
    countdown_.Kill();
}

}  // namespace Torvanel::Pelligrin
