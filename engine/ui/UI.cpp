// Registration of the UI types, the frame-loop stages and the automation hooks.
#include "engine/ui/UI.h"

#include "engine/anim/AnimProperty.h"
#include "engine/core/Systems.h"

namespace engine::UI {

// The second template argument names the base type, and each base is added before the types
// derived from it; keep that order when adding one. The strings are the type names used in scene
// data, so UiImage goes by "Image".
static void RegisterTypes() {
    auto& reg = Types();
    auto scope = reg.Owner(kOwnerEngine);
    reg.Add<RectTransform>("RectTransform");
    reg.Add<Canvas>("Canvas");
    reg.Add<CanvasScaler>("CanvasScaler");
    reg.Add<CanvasGroup>("CanvasGroup");
    reg.Add<Graphic>("Graphic");
    reg.Add<UiImage, Graphic>("Image");
    reg.Add<Text, Graphic>("Text");
    reg.Add<Selectable>("Selectable");
    reg.Add<Button, Selectable>("Button");
    reg.Add<Slider, Selectable>("Slider");
    reg.Add<EventSystem>("EventSystem");
    reg.Add<EventTrigger>("EventTrigger");
    reg.Add<RectMask2D>("RectMask2D");
    reg.Add<Mask>("Mask");
    reg.Add<LayoutElement>("LayoutElement");
    reg.Add<LayoutGroup>("LayoutGroup");
    reg.Add<LinearLayoutGroup, LayoutGroup>("LinearLayoutGroup");
    reg.Add<HorizontalLayoutGroup, LinearLayoutGroup>("HorizontalLayoutGroup");
    reg.Add<VerticalLayoutGroup, LinearLayoutGroup>("VerticalLayoutGroup");
    reg.Add<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    reg.Add<ContentSizeFitter>("ContentSizeFitter");
    reg.Add<ScrollRect>("ScrollRect");
    reg.Add<WidgetSprite, UiImage>("WidgetSprite");
    reg.Add<WidgetButton, UiImage>("WidgetButton");
    reg.Add<WidgetLabel, Text>("WidgetLabel");
}

static void InstallAutomation() {
    // `click PATH`: the centre of a UI element's rectangle on the screen.
    Automation::AddScreenPointProvider(10, [](const Object& o) -> std::optional<Vec2> {
        auto rt = RectTransform::Of(o);
        // Without a canvas above it, a rectangle has no defined place on the screen.
        if (!rt || !o.GetComponentInParent<Canvas>()) return std::nullopt;
        return UiWorldToScreen(o, rt->WorldCenter());
    });
    // `click @Type.Method`: an active, interactable button whose click calls it, or an
    // event trigger whose down, up or click handlers call it.
    Automation::AddButtonMatcher([](const Object& o, const std::string& type, const std::string& method) {
        if (!o.ActiveInHierarchy()) return false;
        for (const auto& c : o.Components()) {
            // The cast also accepts classes derived from Button. Buttons must be interactable at
            // this moment, canvas groups included, while an event trigger below needs only to be
            // enabled.
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->IsInteractable() && b->onClick.Calls(type, method))
                return true;
            if (auto* w = dynamic_cast<WidgetButton*>(c.get()); w && w->IsInteractable() && w->onClick.Calls(type, method))
                return true;
            if (auto* t = dynamic_cast<EventTrigger*>(c.get()); t && t->Enabled() && t->Calls(type, method))
                return true;
        }
        return false;
    });
}

// What animation clips can move on UI elements ("color.a", "fillAmount", a canvas group's
// "alpha", "anchoredPosition.x"; the rectangle's scale is the transform's).
static void AddAnimProperties() {
    // Written against Graphic so that images and texts share one pair of accessors; writes go
    // through SetColor rather than straight to the field.
    auto color = [](Graphic& g) { return g.color.ToVec4(); };
    auto setColor = [](Graphic& g, const Vec4& v) { g.SetColor({v.x, v.y, v.z, v.w}); };
    AnimProperties::AddVector<UiImage>("color", "rgba", color, setColor);
    AnimProperties::AddVector<Text>("color", "rgba", color, setColor);
    AnimProperties::AddFloat<UiImage>("fillAmount", [](UiImage& i) { return i.fillAmount; },
                                      [](UiImage& i, float v) { i.SetFillAmount(v); });
    AnimProperties::AddFloat<CanvasGroup>("alpha", [](CanvasGroup& g) { return g.alpha; },
                                          [](CanvasGroup& g, float v) { g.SetAlpha(v); });
    // Two-component properties travel in a Vec4: the getter pads z and w with zeros and the setter
    // ignores them.
    AnimProperties::AddVector<RectTransform>(
        "anchoredPosition", "xy", [](RectTransform& r) { return Vec4(r.AnchoredPosition(), 0, 0); },
        [](RectTransform& r, const Vec4& v) { r.SetAnchoredPosition({v.x, v.y}); });
    AnimProperties::AddVector<RectTransform>(
        "sizeDelta", "xy", [](RectTransform& r) { return Vec4(r.sizeDelta, 0, 0); },
        [](RectTransform& r, const Vec4& v) { r.sizeDelta = {v.x, v.y}; });
}

void InstallDrawing();

// The flag makes repeated calls harmless; without it, types, stages and painters would be added
// twice.
void Install() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTypes();
    AddAnimProperties();
    InstallAutomation();
    // Layout runs first so that pointer events are tested against current rectangles, not those of
    // the last frame.
    Systems::Add(Stage::PointerEvents, kPointerEventsOrder, "ui events", [] {
        RunLayout();
        ProcessPointerEvents();
    });
    // Runs layout again because event handlers and later stages may have changed texts, sizes or
    // the tree since the pointer events.
    Systems::Add(Stage::Render, kLayoutOrder, "ui layout", [] { RunLayout(); });
    InstallDrawing();
}

}  // namespace engine::UI
