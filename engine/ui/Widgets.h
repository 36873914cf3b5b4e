// The retained-mode widget toolkit: a second, simpler face over the canvas UI for
// menus built from named sprites of an atlas.
//   - WidgetSprite: a sprite by name in an atlas, with an alpha;
//   - WidgetButton: a button that shows one of four sprite names by state (normal,
//     hover, pressed, disabled) and invokes its click handler list;
//   - WidgetLabel: a label with a text.
// Every widget shows and hides through its object's active flag, and the change is
// applied only when the visibility differs (no enable or disable hooks otherwise).
//
//   "components": [{"type": "WidgetSprite", "fields": {"atlas": "UI/Menu", "spriteName": "sound-on-128"}}]
// A name the atlas lacks shows nothing and is logged once.
//   upBlack->Show(); upBlack->SetAlpha(0.7f);
//   soundButton->SetSprites("sound-off-128");
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace engine {

template <class Base>
class Widget : public Base {
public:
    bool IsVisible() const { return this->object().ActiveSelf(); }
    void SetVisible(bool on) {
        if (this->object().ActiveSelf() != on) this->object().SetActive(on);
    }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
};

class WidgetSprite : public Widget<UiImage> {
public:
    std::shared_ptr<SpriteAtlas> atlas;
    std::string spriteName;  // the sprite's name in it
    float alpha = 1;

    WidgetSprite() { raycastTarget = false; }
    static void Describe(TypeBuilder<WidgetSprite>& t);

    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(const std::string& name);
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) override;

    void EngineCreate() override;
    void EngineDumpState(json& fields) const override;
};

class WidgetButton : public Widget<UiImage>,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    std::shared_ptr<SpriteAtlas> atlas;
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    bool isEnabled = true;
    HandlerList onClick;

    static void Describe(TypeBuilder<WidgetButton>& t);

    // The same sprite name for all four states.
    void SetSprites(const std::string& name);
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool on);
    // Enabled, and no canvas group above says otherwise.
    bool IsInteractable() const;
    // The sprite name of the current state.
    const std::string& CurrentSprite() const;

    void EnginePointerDown(const PointerEventData& e) override;
    void EnginePointerUp(const PointerEventData& e) override;
    void EnginePointerClick(const PointerEventData& e) override;
    void EnginePointerEnter(const PointerEventData& e) override;
    void EnginePointerExit(const PointerEventData& e) override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(json& fields) const override;
    void Refresh();

private:
    bool pressed_ = false, hovered_ = false;
    std::string shown_ = "\x01";  // the name last looked up
};

class WidgetLabel : public Widget<Text> {
public:
    WidgetLabel() { raycastTarget = false; }
    static void Describe(TypeBuilder<WidgetLabel>&) {}
};

}  // namespace engine
