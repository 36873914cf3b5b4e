// The wall jump's small screens: the rate prompt, the leaderboard button and the
// continue popup.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace Torvanel::Pelligrin {

// Asks the player to rate the app once the scene has started more than
// NumberOfLevelPlayedToShowRateUs times, at every start until answered.
// "NumberOfLevelPlayedToShowRateUs" holds the count; -1 means never ask again.
class RateUsManager : public engine::Component {
public:
    static inline const char* kCount = "NumberOfLevelPlayedToShowRateUs";

    int NumberOfLevelPlayedToShowRateUs = 30;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnLater;
    engine::Ref<engine::Button> btnNever;
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;

    static void Describe(engine::TypeBuilder<RateUsManager>& t);
    void EngineCreate() override;
    void EngineStart() override;

    void CheckIfPromptRateDialogue();
    void PromptPopup();
    void HidePopup();
    void OnClickedYes();
    void OnClickedLater();
    void OnClickedNever();
    void AddButtonListeners();
    void RemoveButtonListener();
    // The group's alpha from `from` to `to` over `time` seconds, then `callback`.
    engine::Routine DoLerpAlpha(engine::Ref<engine::CanvasGroup> group, float from, float to, float time,
                                std::function<void()> callback);
};

// There is no leaderboard here: a click only says so in the log.
class ButtonLeaderboard : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonLeaderboard>& t) {
        t.Method("OnClicked", &ButtonLeaderboard::OnClicked);
    }
    void OnClicked();
};

// A continue offer with a two-second radial countdown: success(true) when the player
// takes it in time, success(false) when the countdown runs out; the popup then goes.
class PopupContinue : public engine::Component {
public:
    engine::Ref<engine::UiImage> imageFillAmount;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> toBounce;

    static void Describe(engine::TypeBuilder<PopupContinue>& t);
    void EngineCreate() override;

    void OpenPopupContinue(std::function<void(bool)> success);
    void OnClickedYes();

private:
    void Close();
    void Finish(bool continued);
    engine::Tween countdown_;
    std::function<void(bool)> success_;
    bool answered_ = false;
};

}  // namespace Torvanel::Pelligrin
