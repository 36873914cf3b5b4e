/*
 * Decides how one game's tile looks and what a click on it does, from its stored unlock flag and
 * the wallet. SetButtonState reads both and keeps the outcome in state and IsCanBuy. ClickButton
 * relies on these kept values, so a change in the store counts only after the next refresh, which
 * the menu controller runs over its list.
 */
#include "hub/MenuButtonState.h"

#include "engine/core/Types.h"
#include "engine/prefs/Prefs.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"
#include "hub/MainMenuController.h"

namespace hub {

using namespace engine;

void MenuButtonState::Describe(TypeBuilder<MenuButtonState>& t) {
    t.Field("manager", &MenuButtonState::manager);
    t.Field("UpBlack", &MenuButtonState::UpBlack);
    t.Field("ButtonLock", &MenuButtonState::ButtonLock);
    t.Field("UnLockPoint", &MenuButtonState::UnLockPoint);
    t.Field("GameSaveName", &MenuButtonState::GameSaveName);
    t.Field("state", &MenuButtonState::state);
    t.Field("IsCanBuy", &MenuButtonState::IsCanBuy);
    t.Method("SetButtonState", &MenuButtonState::SetButtonState);
    t.Method("ClickButton", &MenuButtonState::ClickButton);
    t.Method("SetUnLockState", &MenuButtonState::SetUnLockState);
}

bool MenuButtonState::HasScene() const { return !GameSaveName.empty() && Scenes::IndexOf(GameSaveName) >= 0; }

void MenuButtonState::EngineCreate() {
    if (!HasScene()) {
        object().SetActive(false);
        return;
    }
    // The tile shows the game's own name, from its descriptor.
    for (const GameInfo* g : Types().Games()) {
        // The game is matched by its first scene; one with an empty name leaves the label's own
        // text.
        if (GameSaveName != g->firstScene || !*g->name) continue;
        if (Ref<Object> label = object().FindChild("Name"))
            if (auto text = label->GetComponent<WidgetLabel>()) text->SetText(g->name);
    }
}

void MenuButtonState::SetButtonState() {
    // A game the app does not have yet keeps no flag and shows nothing.
    if (!HasScene()) return;
    // Only the affordable branch sets this again, so a tile that was just unlocked or became too
    // dear drops its old offer.
    IsCanBuy = false;
    state = Prefs::GetInt(GameSaveName, 0);
    int wallet = Singleton<GameData>::Instance()->GetGamePoint();
    // A free game gets its flag on the first refresh and takes the unlocked look below.
    if (UnLockPoint == 0 && state == 0) {
        Prefs::SetInt(GameSaveName, 1);
        state = 1;
    }
    if (state == 1) {
        if (ButtonLock) ButtonLock->Hide();
        if (UpBlack) UpBlack->Hide();
    } else if (state == 0 && UnLockPoint > 0) {
        // At a price of 100, a wallet of 99 shows the lock and a full cover, while exactly 100 is
        // enough to buy.
        if (wallet < UnLockPoint) {
            if (ButtonLock) ButtonLock->Show();
            if (UpBlack) {
                UpBlack->Show();
                UpBlack->SetAlpha(1.0f);
            }
        } else {
            IsCanBuy = true;
            if (ButtonLock) ButtonLock->Hide();
            if (UpBlack) {
                UpBlack->Show();
                UpBlack->SetAlpha(0.7f);
            }
        }
    }
    // Any other stored value leaves the look as it is.
}

void MenuButtonState::ClickButton() {
    if (CommonData::UIPanelShow) return;
    if (manager) manager->ClickButtonSound();
    // The price test lets a free game load even while state is not 1, as before the first refresh.
    if (state == 1 || UnLockPoint == 0) {
        Scenes::Load(GameSaveName);
    } else if (IsCanBuy) {
        if (manager) manager->ShowUnLockPanel(Ref<MenuButtonState>(this));
    } else if (manager) {
        // Too few points: the player is offered a video that earns some.
        manager->ShowAdsPanel();
    }
}

// Writes the flag without charging; the tile changes only at the next SetButtonState.
void MenuButtonState::SetUnLockState() { Prefs::SetInt(GameSaveName, 1); }

}  // namespace hub
