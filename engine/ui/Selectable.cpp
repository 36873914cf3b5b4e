/*
 * Tints widgets by their state and turns input into button clicks and slider values. Pointer
 * handlers record flags, then UpdateVisual picks a single colour from them. Clicks and submits
 * meet in Press, which checks interactability before calling the handlers. Slider input runs from
 * a screen point to a fraction along the rectangle, then through SetValue, which constrains it,
 * moves the fill and handle and notifies listeners.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace engine {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("normalColor", &Selectable::normalColor);
    t.Field("highlightedColor", &Selectable::highlightedColor);
    t.Field("pressedColor", &Selectable::pressedColor);
    t.Field("selectedColor", &Selectable::selectedColor);
    t.Field("disabledColor", &Selectable::disabledColor);
    t.Field("colorTransition", &Selectable::colorTransition);
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(object());
}

void Selectable::EnginePointerDown(const PointerEventData&) {
    pressed_ = true;
    UpdateVisual();
}
void Selectable::EnginePointerUp(const PointerEventData&) {
    pressed_ = false;
    UpdateVisual();
}
void Selectable::EnginePointerEnter(const PointerEventData&) {
    hovered_ = true;
    UpdateVisual();
}
void Selectable::EnginePointerExit(const PointerEventData&) {
    hovered_ = false;
    UpdateVisual();
}

void Selectable::EngineEnable() { UpdateVisual(); }

// Clears the state flags so that a widget disabled in mid-press doesn't come back pressed or
// hovered. The tint goes to white, not to disabledColor, which is for widgets that are enabled but
// not interactable.
void Selectable::EngineDisable() {
    pressed_ = hovered_ = selected_ = false;
    if (colorTransition)
        if (auto g = targetGraphic.Get()) g->SetTint(Color::White());
}

void Selectable::UpdateVisual() {
    if (!colorTransition) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = normalColor;
    // The order sets the priority: disabled beats pressed, pressed beats hovered, hovered beats
    // selected. A button both pressed and hovered shows pressedColor. EngineSelect and
    // EngineDeselect only set the flag, so their colour appears at the next call.
    if (!IsInteractable()) c = disabledColor;
    else if (pressed_) c = pressedColor;
    else if (hovered_) c = highlightedColor;
    else if (selected_) c = selectedColor;
    g->SetTint(c);
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick);
    t.Method("Press", &Button::Press);
}

// The check sits here so that clicks, submits and calls by method name all pass the same gate.
void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::EnginePointerClick(const PointerEventData&) { Press(); }
void Button::EngineSubmit() { Press(); }

void Button::EngineDumpState(json& fields) const { fields["interactableNow"] = IsInteractable(); }

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value);
    t.Field("direction", &Slider::direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
}

float Slider::Constrain(float v) const {
    // Sorting the bounds lets a slider with minValue above maxValue still clamp properly.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value = Constrain(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float nv = Constrain(v);
    // Compares after constraining: with whole numbers and a value of 1, a drag to 1.4 rounds back
    // to 1 and calls nobody.
    if (nv == value) return;
    // Stored before the handlers run, so one that reads Value() sees the new value.
    value = nv;
    UpdateVisuals();
    onValueChanged.Invoke(Arg(value));
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Reversed bounds work: from 10 to 0, a value of 7.5 gives
    // -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(n))); }

// Works through anchors, changing only those on the slider's axis. At n = 0.25 a reversed slider's
// fill spans 0.75 to 1 and its handle sits at 0.75.
void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (auto f = fillRect.Get()) {
        Vec2 mn = f->anchorMin, mx = f->anchorMax;
        mn[axis] = reverse ? 1 - n : 0;
        mx[axis] = reverse ? 1 : n;
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (auto h = handleRect.Get()) {
        Vec2 mn = h->anchorMin, mx = h->anchorMax;
        mn[axis] = mx[axis] = reverse ? 1 - n : n;
        h->anchorMin = mn;
        h->anchorMax = mx;
    }
}

void Slider::SetFromScreen(const Vec2& screen) {
    auto rt = RectTransform::Of(object());
    if (!rt) return;
    auto q = ScreenCorners(*rt);
    if (!q) return;
    // Corners: lower-left, upper-left, upper-right, lower-right.
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    Vec2 origin = (*q)[0];
    // Projecting onto the rectangle's own edge keeps this right for rotated sliders. With an edge
    // from (100, 50) to (300, 50), a press at x = 150 gives 50 * 200 / 40000 = 0.25, or 0.75 when
    // reversed.
    Vec2 axisVec = vertical ? (*q)[1] - (*q)[0] : (*q)[3] - (*q)[0];
    float len2 = glm::dot(axisVec, axisVec);
    if (len2 <= 0) return;
    float n = Clamp01(glm::dot(screen - origin, axisVec) / len2);
    SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::EnginePointerDown(const PointerEventData& e) {
    Selectable::EnginePointerDown(e);
    if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::EngineDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::EngineStart() {
    // Brings a loaded value into range without calling onValueChanged.
    value = Constrain(value);
    UpdateVisuals();
}

void Slider::EngineDumpState(json& fields) const { fields["value"] = JsonFloat(value); }

}  // namespace engine
