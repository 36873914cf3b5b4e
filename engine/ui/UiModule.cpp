// Registration of the UI types, the frame-loop stages and the automation hooks.
#include "engine/app/App.h"
#include "engine/ui/UI.h"

namespace engine::UI {

// Every base named as a second template argument is added above the types that name it, as Graphic
// is above UiImage and UiImage above WidgetSprite; keep that order for new types.
static void RegisterTypes() {
    auto& reg = Types();
    // Held in a named local so that it lives until the function returns; a temporary would be
    // destroyed at the end of its own statement, before the first Add.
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
        // Without a rectangle or a canvas above it there is no place on the screen, so the
        // provider gives no point.
        if (!rt || !o.GetComponentInParent<Canvas>()) return std::nullopt;
        return UiWorldToScreen(o, rt->WorldCenter());
    });
    // `click @Type.Method`: an active, interactable button whose click calls it.
    Automation::AddButtonMatcher([](const Object& o, const std::string& type, const std::string& method) {
        if (!o.ActiveInHierarchy()) return false;
        for (const auto& c : o.Components()) {
            // WidgetButton derives from UiImage, not from Button, so each kind needs its own cast.
            // A button that fails the test does not end the search; a later component may still
            // match.
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->IsInteractable() && b->onClick.Calls(type, method))
                return true;
            if (auto* w = dynamic_cast<WidgetButton*>(c.get()); w && w->IsInteractable() && w->onClick.Calls(type, method))
                return true;
        }
        return false;
    });
}

void InstallDrawing();

// The static flag turns a repeated call into a no-op, so stages and hooks are not added twice.
void Install() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTypes();
    InstallAutomation();
    Systems::Add(Stage::PointerEvents, kPointerEventsOrder, "ui events", [] {
        // Layout goes first so that the pointer is handled against up-to-date rectangles.
        RunLayout();
        ProcessPointerEvents();
    });
    // Laid out again for drawing, because handlers run by the pointer stage can change the UI
    // after the pass there.
    Systems::Add(Stage::Render, kLayoutOrder, "ui layout", [] { RunLayout(); });
    InstallDrawing();
}

}  // namespace engine::UI
