/*
 * Sells and selects skins through the GameManager, which holds the points, the owned skins and the
 * current selection. Each frame the button refreshes its price, tick and clickability from that
 * state; a click then either selects an owned skin or pays for a new one, and saves.
 */
#include "games/piece-removal/SampleOndrelButton.h"

#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/SoundSwitch.h"

namespace Kestrune {

using namespace engine;

void SampleOndrelButton::Describe(TypeBuilder<SampleOndrelButton>& t) {
    t.Field("lockImg", &SampleOndrelButton::lockImg);
    t.Field("costHolder", &SampleOndrelButton::costHolder);
    t.Field("tickImg", &SampleOndrelButton::tickImg);
    t.Field("starCost", &SampleOndrelButton::starCost);
    t.Field("ondrelSkin", &SampleOndrelButton::ondrelSkin);
    t.Field("cost", &SampleOndrelButton::cost);
    t.Field("button", &SampleOndrelButton::button);
    t.Field("skinIndex", &SampleOndrelButton::skinIndex);
    t.Method("ButtonPressed", &SampleOndrelButton::ButtonPressed);
}

void SampleOndrelButton::EngineCreate() {
    if (!instance) instance = Ref<SampleOndrelButton>(this);
}

void SampleOndrelButton::EngineStart() {
    sound = object().GetComponent<AudioSource>();
    if (button) button->onClick.AddListener(this, [this] { ButtonPressed(); });
}

void SampleOndrelButton::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm) return;
    // An owned skin costs nothing, so its button stays clickable even when the player has 0
    // points.
    if (gm->SkinOwned(skinIndex)) starCost = 0;
    // Buttons don't know of each other: when another skin is selected, this one drops its own tick
    // on its next update.
    if (tickImg && tickImg->ActiveSelf() && skinIndex != gm->selectedSkin) tickImg->SetActive(false);
    if (button) button->SetInteractable(gm->points >= starCost);
}

void SampleOndrelButton::ButtonPressed() {
    auto gm = GameManager::instance;
    // The range check protects the index into skinUnlocked below.
    if (!gm || skinIndex < 0 || skinIndex >= GameManager::kSkinCount) return;
    if (gm->SkinOwned(skinIndex)) {
        if (tickImg) tickImg->SetActive(true);
        gm->selectedSkin = skinIndex;
        gm->Save();
        PlayClick(sound);
    } else if (gm->points >= starCost) {
        // The test above keeps this from going below zero: with 120 points and a cost of 50, 70
        // remain.
        gm->points -= starCost;
        gm->skinUnlocked[size_t(skinIndex)] = true;
        gm->selectedSkin = skinIndex;
        gm->Save();
        if (lockImg) lockImg->SetActive(false);
        if (costHolder) costHolder->SetActive(false);
        if (tickImg) tickImg->SetActive(true);
        PlayClick(sound);
    }
}

}  // namespace Kestrune
