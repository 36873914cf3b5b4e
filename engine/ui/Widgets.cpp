/*
 * Shows sprites chosen by name: a shared lookup turns the name into a sprite and hands it to the
 * UiImage base, which does the drawing. The button keeps pressed and hovered flags, which its
 * pointer hooks set before calling Refresh. Refresh works out the name for the current state and
 * looks it up only when it differs from the one last shown. Clicks go to the handler list only
 * while the button is interactable.
 */
#include "engine/ui/Widgets.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"

namespace engine {

// A sprite by name in the atlas (or by resource path without one); a missing one is logged.
static std::shared_ptr<Sprite> Lookup(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name,
                                      const Component& who) {
    // An empty name means "no sprite" and gives null without a warning.
    if (name.empty()) return nullptr;
    auto s = atlas ? atlas->GetSprite(name) : LoadSprite(name);
    if (!s) Log::Warning(who.LogName() + ": no sprite \"" + name + "\"" + (atlas ? " in atlas " + atlas->path : ""));
    return s;
}

void WidgetSprite::Describe(TypeBuilder<WidgetSprite>& t) {
    t.Field("atlas", &WidgetSprite::atlas);
    t.Field("spriteName", &WidgetSprite::spriteName);
    t.Field("alpha", &WidgetSprite::alpha);
    t.Method("Show", &WidgetSprite::Show);
    t.Method("Hide", &WidgetSprite::Hide);
}

// Looks the name up on each call, even an unchanged one. Writing the field directly does not
// change the picture.
void WidgetSprite::SetSpriteName(const std::string& name) {
    spriteName = name;
    SetSprite(Lookup(atlas, name, *this));
}

// Keeps the field and the colour's alpha equal. Tweens::Fade on a Graphic also arrives here,
// through the virtual SetAlpha.
void WidgetSprite::SetAlpha(float a) {
    alpha = a;
    color.a = a;
}

// Applies field values that were set without the setters. The alpha field wins over the colour's
// own: a colour alpha of 0.5 with alpha left at 1 ends as 1.
void WidgetSprite::EngineCreate() {
    SetSprite(Lookup(atlas, spriteName, *this));
    SetAlpha(alpha);
}

void WidgetSprite::EngineDumpState(json& fields) const {
    UiImage::EngineDumpState(fields);
    fields["visible"] = IsVisible();
}

void WidgetButton::Describe(TypeBuilder<WidgetButton>& t) {
    t.Field("atlas", &WidgetButton::atlas);
    t.Field("normalSprite", &WidgetButton::normalSprite);
    t.Field("hoverSprite", &WidgetButton::hoverSprite);
    t.Field("pressedSprite", &WidgetButton::pressedSprite);
    t.Field("disabledSprite", &WidgetButton::disabledSprite);
    t.Field("isEnabled", &WidgetButton::isEnabled);
    t.Field("onClick", &WidgetButton::onClick);
    t.Method("Show", &WidgetButton::Show);
    t.Method("Hide", &WidgetButton::Hide);
}

void WidgetButton::SetSprites(const std::string& name) {
    normalSprite = hoverSprite = pressedSprite = disabledSprite = name;
    Refresh();
}

void WidgetButton::SetIsEnabled(bool on) {
    isEnabled = on;
    Refresh();
}

bool WidgetButton::IsInteractable() const {
    return isEnabled && IsActiveAndEnabled() && CanvasGroup::InteractableAt(object());
}

const std::string& WidgetButton::CurrentSprite() const {
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the method a dangling reference.
    auto pick = [this](const std::string& s) -> const std::string& { return s.empty() ? normalSprite : s; };
    // Disabled beats pressed, and pressed beats hovered. A state with no name of its own falls
    // back to the normal one.
    if (!IsInteractable()) return pick(disabledSprite);
    if (pressed_) return pick(pressedSprite);
    if (hovered_) return pick(hoverSprite);
    return normalSprite;
}

void WidgetButton::Refresh() {
    const std::string& name = CurrentSprite();
    if (name == shown_) return;
    // Recorded before the lookup, so a missing sprite is not searched for and logged again on each
    // pointer event. Only names are compared: a new atlas under the same name does not trigger a
    // lookup.
    shown_ = name;
    SetSprite(Lookup(atlas, name, *this));
}

void WidgetButton::EnginePointerDown(const PointerEventData&) {
    pressed_ = true;
    Refresh();
}
void WidgetButton::EnginePointerUp(const PointerEventData&) {
    pressed_ = false;
    Refresh();
}
void WidgetButton::EnginePointerEnter(const PointerEventData&) {
    hovered_ = true;
    Refresh();
}
void WidgetButton::EnginePointerExit(const PointerEventData&) {
    hovered_ = false;
    Refresh();
}
void WidgetButton::EnginePointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}
void WidgetButton::EngineEnable() { Refresh(); }
// Forgets the pointer, so the Refresh on the next enable does not start from an old press or
// hover.
void WidgetButton::EngineDisable() { pressed_ = hovered_ = false; }

void WidgetButton::EngineDumpState(json& fields) const {
    UiImage::EngineDumpState(fields);
    fields["currentSprite"] = CurrentSprite();
    fields["interactableNow"] = IsInteractable();
}

}  // namespace engine
