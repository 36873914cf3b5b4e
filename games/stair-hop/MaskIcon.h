// One skin of the shop: its price in diamonds, its unlock flag (stored under the icon
// object's name, 1 = unlocked), the look of its state, and the purchase and choice of
// the skin on a click of its button.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class MaskIcon : public ComponentHelper {
public:
    std::vector<engine::Ref<engine::Text>> texts;     // alpha shows the lock state
    std::vector<engine::Ref<engine::UiImage>> images;  // alpha shows the lock state
    engine::Ref<engine::Object> lockImage;
    std::string id;  // the unlock key: the object's name, taken on first use
    int price = 0;   // 0 = free
    engine::Ref<engine::UiImage> spriteMask;

    // Found at creation: the first button among the icon's children and its first text.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;

    static void Describe(engine::TypeBuilder<MaskIcon>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;

    void Logic();
    bool IsUnlock();
    void IsUnlock(bool unlocked);
    float alpha() { return IsUnlock() ? 1.0f : 0.5f; }
    std::string text() { return IsUnlock() ? "SELECT" : "UNLOCK " + std::to_string(price); }
    void ChangePlayerMask();
    // The click of the icon's button: buy when locked (or shake when too dear), then choose.
    void OnClicked();
};

}  // namespace Torvanel::Plimsor
