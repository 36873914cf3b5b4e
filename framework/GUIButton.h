// GUIButton: a clickable quad (pool kind GUIButton, a click target by name) with click,
// press, release and hover-while-pressed callbacks, each optionally played after a frame
// animation of its own; and GUIButtonAlpha, its alpha-blended form.
//
// GUIController calls Click(), ButtonDown(), ButtonDownOver() and ButtonUp(); ButtonUp
// reaches every registered button on every release.
//
//   auto shop = GUIButton::Create("Textures/Interface/StartMenu/TexturesShopButton", -1, {0, 0},
//                                 {-1, -1}, true, [] { OpenShop(); });
#pragma once

#include "framework/Actions.h"
#include "framework/GUIImage.h"
#include "framework/ObjectAnimation.h"

namespace framework {

class GUIButton : public GUIImage {
public:
    std::shared_ptr<Ostrevane::ObjectAnimation> animation;  // the quad's frame player
    std::string OnClickAnimation;
    std::string OnButtonDownAnimation;
    std::string OnButtonUpAnimation;
    float OnClickAnimationTime = 0.1f;
    float OnButtonDownAnimationTime = 0.3f;
    float OnButtonUpAnimationTime = 0.3f;
    Actions::VoidVoid OnClick;
    Actions::VoidVoid OnButtonDown;
    Actions::VoidVoid OnButtonUp;
    Actions::VoidVoid OnButtonDownOver;

    static std::shared_ptr<GUIButton> Create(bool make = true);
    // Metre form: texture path, layer, position and size in metres, static flag, then the
    // click, press, release and hover callbacks (each may be empty).
    static std::shared_ptr<GUIButton> Create(const std::string& texture, float layer, engine::Vec2 position,
                                             engine::Vec2 size, bool isStatic, Actions::VoidVoid onClick = {},
                                             Actions::VoidVoid onButtonDown = {}, Actions::VoidVoid onButtonUp = {},
                                             Actions::VoidVoid onButtonDownOver = {});
    // Anchored form: texture path, sides in pixels, size in pixels, layer, useScale, callbacks.
    static std::shared_ptr<GUIButton> Create(const std::string& texture, std::optional<float> left,
                                             std::optional<float> top, std::optional<float> right,
                                             std::optional<float> bottom, float width, float height, float layer,
                                             bool useScale, Actions::VoidVoid onClick = {},
                                             Actions::VoidVoid onButtonDown = {}, Actions::VoidVoid onButtonUp = {},
                                             Actions::VoidVoid onButtonDownOver = {});

    // With an animation name, the handler runs when one pass of that animation ends
    // (spread over the event's time); without one, at once.
    void Click();
    void ButtonDown();
    void ButtonDownOver();
    void ButtonUp();
    void Destroy() override;

protected:
    GUIButton() = default;
    void RegisterButton(engine::Ref<engine::Object> quad);
    void SetCallbacks(Actions::VoidVoid onClick, Actions::VoidVoid onButtonDown, Actions::VoidVoid onButtonUp,
                      Actions::VoidVoid onButtonDownOver);
    void Run(const std::string& animationName, float animationTime, const Actions::VoidVoid& handler);
};

class GUIButtonAlpha : public GUIButton {
public:
    static std::shared_ptr<GUIButtonAlpha> Create();
    // The size is set before the texture: a negative size measures the quad's previous texture.
    static std::shared_ptr<GUIButtonAlpha> Create(const std::string& texture, float layer, engine::Vec2 position,
                                                  engine::Vec2 size, bool isStatic, Actions::VoidVoid onClick = {},
                                                  Actions::VoidVoid onButtonDown = {},
                                                  Actions::VoidVoid onButtonUp = {},
                                                  Actions::VoidVoid onButtonDownOver = {});
    // Anchored form (no callbacks); the button registers last.
    static std::shared_ptr<GUIButtonAlpha> Create(const std::string& texture, std::optional<float> left,
                                                  std::optional<float> top, std::optional<float> right,
                                                  std::optional<float> bottom, float width, float height,
                                                  float layer, bool useScale);
    void Destroy() override;

protected:
    GUIButtonAlpha() = default;
};

}  // namespace framework
