// The prompt that asks the player to rate the app, shown at every game over once more
// than NumberOfLevelPlayedToShowRateUs game overs have been counted, until it is
// answered. "NUMOFLEVELPLAYED" holds the count; -1 means never ask again.
#pragma once

#include <string>

#include "engine/ui/UI.h"

namespace Torvanel::Plimsor {

class RateUsManager : public engine::Component {
public:
    static inline const char* kCount = "NUMOFLEVELPLAYED";

    int NumberOfLevelPlayedToShowRateUs = 30;
    std::string ANDROIDURL;  // the app's store page (the hub's rate link unless set)
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnLater;
    engine::Ref<engine::Button> btnNever;
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;

    RateUsManager();
    static void Describe(engine::TypeBuilder<RateUsManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;

    void CheckIfPromptRateDialogue();
    void PromptPopup();
    void HidePopup();
    void AddButtonListeners();
    void RemoveButtonListener();
    void OnClickedYes();
    void OnClickedLater();
    void OnClickedNever();
};

}  // namespace Torvanel::Plimsor
