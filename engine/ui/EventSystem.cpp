/*
 * Turns the pointer and the Return key into hover, press, click, drag, selection and submit calls
 * on UI components. Each pass reads the input, tests the graphics from the topmost down, and sends
 * events to the nearest object, from the hit upward, that handles them. What must outlast a pass
 * (the press in progress, the hovered chain, the selection, the last position) sits in one shared
 * state, so a single pointer is tracked. Handlers may destroy objects or change that state, so it
 * is updated before most calls go out and objects are held by Ref.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

// Kept in creation order, which decides the current system when several are active.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> s;
    return s;
}

// The press fields mean something only while pressActive is set; selected and hoverChain live on
// between presses.
struct PointerState {
    bool pressActive = false;
    Ref<Object> pressed, clickTarget, dragTarget;
    bool dragging = false;
    Vec2 pressPos{0}, lastPos{0};
    std::vector<Ref<Object>> hoverChain;
    Ref<Object> selected;
};
PointerState& P() {
    static PointerState p;
    return p;
}

template <class H>
bool Accepts(const Component& c) {
    // A component without the filter interface takes every kind of event; one with it is asked per
    // handler type, and a refusal lets HandlerUp go on to the parent.
    auto* f = dynamic_cast<const PointerEventFilter*>(&c);
    return !f || f->EngineTakes(typeid(H));
}

template <class H>
bool HasHandler(const Object& o) {
    for (const auto& c : o.Components())
        if (!c->BeingDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()) && Accepts<H>(*c)) return true;
    return false;
}

// The nearest object from `o` upward with an enabled handler of kind H.
template <class H>
Object* HandlerUp(Object* o) {
    for (Object* p = o; p; p = p->ParentPtr())
        if (HasHandler<H>(*p)) return p;
    return nullptr;
}

// Calls `f` on every enabled handler of kind H on the object, each call guarded.
template <class H, class F>
void Send(Object* o, const char* what, F&& f) {
    if (!o) return;
    // The targets are gathered before the first call because a handler may add or remove
    // components, which would upset a loop over the live list. Each is checked again just before
    // its own call, since an earlier handler may have destroyed or disabled it.
    std::vector<Ref<Component>> targets;
    for (const auto& c : o->Components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.Get();
        if (!c || c->BeingDestroyed() || !c->IsActiveAndEnabled()) continue;
        Guarded(c, what, [&] { f(*dynamic_cast<H*>(c)); });
    }
}

bool IsSortingCanvas(const Canvas& c) { return c.IsActiveAndEnabled() && (c.overrideSorting || c.IsRootCanvas()); }

// Parents are added before their children and siblings in order, so a later entry draws over an
// earlier one. Nested canvases that override sorting are left out because DrawOrder walks them
// separately; isRoot exempts the canvas the walk starts from, which may itself override. The index
// is filled in by DrawOrder.
void Collect(Object& o, const Canvas& sorting, bool isRoot, int layer, std::vector<EventSystem::DrawEntry>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (!isRoot)
        if (auto c = o.GetComponent<Canvas>(); c && c->Enabled() && c->overrideSorting) return;  // drawn on its own
    for (const auto& comp : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->Enabled() && !g->BeingDestroyed())
            out.push_back({g, &sorting, layer, sorting.sortingOrder, 0});
    for (Object* child : o.Children()) Collect(*child, sorting, false, layer, out);
}

void SetHover(Object* target, const PointerEventData& e) {
    auto& p = P();
    std::vector<Ref<Object>> chain;
    // The chain holds the target and all its ancestors. Moving from one child of a button to
    // another sends an exit to the first child and an enter to the second, while the button, being
    // in both chains, hears nothing.
    for (Object* o = target; o; o = o->ParentPtr()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<Object>>& v, const Ref<Object>& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    auto old = p.hoverChain;
    // Stored before any handler runs; the loops below use local copies, so a handler that resets
    // the pointer state cannot disturb them.
    p.hoverChain = chain;
    for (auto& o : old)
        if (o && !contains(chain, o))
            Send<PointerExitHandler>(o.Get(), "pointer exit", [&](PointerExitHandler& h) { h.EnginePointerExit(e); });
    for (auto& o : chain)
        if (o && !contains(old, o))
            Send<PointerEnterHandler>(o.Get(), "pointer enter", [&](PointerEnterHandler& h) { h.EnginePointerEnter(e); });
}

void EndPress(const PointerEventData& e, bool allowClick, Object* hit) {
    auto& p = P();
    if (!p.pressActive) return;
    PointerEventData ev = e;
    ev.pressed = p.pressed;
    ev.pressPosition = p.pressPos;
    ev.dragging = p.dragging;
    // The press is copied out and cleared before anything is sent, so a handler that starts
    // another pass or looks at the state finds no press, and the release cannot be delivered
    // twice.
    Ref<Object> pressed = p.pressed, click = p.clickTarget, drag = p.dragTarget;
    bool dragging = p.dragging;
    p.pressActive = false;
    p.pressed.Reset();
    p.clickTarget.Reset();
    p.dragTarget.Reset();
    p.dragging = false;
    Send<PointerUpHandler>(pressed.Get(), "pointer up", [&](PointerUpHandler& h) { h.EnginePointerUp(ev); });
    // The click needs the release to lead up to the same click handler as the press did; pressing
    // a button's label and releasing on its icon still counts, releasing on another button does
    // not.
    if (allowClick && click && HandlerUp<PointerClickHandler>(hit) == click.Get())
        Send<PointerClickHandler>(click.Get(), "pointer click", [&](PointerClickHandler& h) { h.EnginePointerClick(ev); });
    if (dragging) Send<DragHandler>(drag.Get(), "end drag", [&](DragHandler& h) { h.EngineEndDrag(ev); });
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& t) { t.Field("dragThreshold", &EventSystem::dragThreshold); }

void EventSystem::EngineCreate() { Systems().emplace_back(this); }
void EventSystem::EngineDestroy() {
    Ref<EventSystem> me(this);
    std::erase_if(Systems(), [&](const Ref<EventSystem>& s) { return !s || s == me; });
}

Ref<EventSystem> EventSystem::Current() {
    for (auto& s : Systems())
        if (s && s->IsActiveAndEnabled()) return s;
    return {};
}

bool EventSystem::InputEnabled() {
    auto& s = Systems();
    std::erase_if(s, [](const Ref<EventSystem>& e) { return !e; });
    // With no event system at all, input stays on; it is off only when systems exist and none of
    // them is active.
    return s.empty() || Current();
}

std::vector<EventSystem::DrawEntry> EventSystem::DrawOrder() {
    std::vector<const Canvas*> sorting;
    for (const auto& c : Canvas::All())
        if (IsSortingCanvas(*c)) sorting.push_back(c.Get());
    // Overlay canvases form the upper layer, so an overlay with order 0 draws after a camera
    // canvas with order 5. The stable sort leaves equal orders in the order the canvases were
    // enabled.
    auto layerOf = [](const Canvas* c) { return c->EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0; };
    std::stable_sort(sorting.begin(), sorting.end(), [&](const Canvas* a, const Canvas* b) {
        int la = layerOf(a), lb = layerOf(b);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<DrawEntry> out;
    for (const Canvas* c : sorting) Collect(c->object(), *c, true, layerOf(c), out);
    for (size_t i = 0; i < out.size(); ++i) out[i].index = int(i);
    return out;
}

static bool Takes(const Graphic& g, const Vec2& screen) {
    // A graphic that fails any of these tests is passed over, and the hit falls to the next one
    // beneath it.
    return g.raycastTarget && CanvasGroup::BlocksRaycastsAt(g.object()) && g.HitsScreenPoint(screen) &&
           InsideMasks(g.object(), screen);
}

std::vector<Ref<Graphic>> EventSystem::RaycastAll(const Vec2& screen) {
    std::vector<Ref<Graphic>> out;
    auto order = DrawOrder();
    // Reversed draw order, so the topmost graphic comes first.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Takes(*it->graphic, screen)) out.emplace_back(it->graphic);
    return out;
}

Ref<Object> EventSystem::Raycast(const Vec2& screen) {
    auto order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Takes(*it->graphic, screen)) return Ref<Object>(&it->graphic->object());
    return {};
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    // Negative ids mean the mouse, matching the -1 that ProcessPointerEvents reports; other ids
    // must belong to a current touch, or the answer is false.
    if (pointerId < 0) return bool(Raycast(Input::MousePosition()));
    for (const Touch& t : Input::Touches())
        if (t.fingerId == pointerId) return bool(Raycast(t.position));
    return false;
}

Ref<Object> EventSystem::Selected() { return P().selected; }

void EventSystem::SetSelected(Ref<Object> o) {
    auto& p = P();
    if (o == p.selected && bool(o) == bool(p.selected)) return;
    Ref<Object> old = p.selected;
    // Set before the calls so that both handlers already see the new selection.
    p.selected = o;
    Send<DeselectHandler>(old.Get(), "deselect", [](DeselectHandler& h) { h.EngineDeselect(); });
    Send<SelectHandler>(o.Get(), "select", [](SelectHandler& h) { h.EngineSelect(); });
}

bool InsideMasks(const Object& o, const Vec2& screen) {
    for (const Object* p = &o; p; p = p->ParentPtr()) {
        bool masked = false;
        if (auto m = p->GetComponent<RectMask2D>(); m && m->Enabled()) masked = true;
        if (auto m = p->GetComponent<Mask>(); m && m->Enabled()) masked = true;
        // Every mask from the object itself upward must contain the point. A mask without a
        // RectTransform is skipped, but one whose corners cannot be projected counts as missed.
        if (!masked) continue;
        auto rt = p->GetComponent<RectTransform>();
        if (!rt) continue;
        auto q = ScreenCorners(*rt);
        if (!q || !PointInQuad(screen, *q)) return false;
    }
    return true;
}

namespace UI {

void ResetPointerState() { P() = PointerState{}; }

void ProcessPointerEvents() {
    auto& p = P();
    const Vec2 pos = Input::MousePosition();
    const bool mobile = Platform::IsMobile();
    PointerEventData e;
    e.pointerId = mobile ? 0 : -1;
    e.position = pos;
    e.delta = pos - p.lastPos;
    // Updated even while input is off, so switching it back on does not produce one large delta.
    p.lastPos = pos;

    if (!EventSystem::InputEnabled()) {
        // Switched off: a press in progress ends without a click, hovering ends.
        EndPress(e, false, nullptr);
        SetHover(nullptr, e);
        return;
    }
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0), held = Input::GetMouseButton(0);
    Ref<Object> hitRef = EventSystem::Raycast(pos);
    e.hovered = hitRef;
    // On a phone there is a pointer only while a finger is down.
    SetHover(!mobile || held || down || up ? hitRef.Get() : nullptr, e);
    Object* hit = hitRef.Get();

    if (down) {
        // A press still open here gets its pointer up but no click.
        EndPress(e, false, nullptr);
        // Pressing where nothing handles selection yields null, which clears the current
        // selection.
        Object* sel = HandlerUp<SelectHandler>(hit);
        if (sel != p.selected.Get() || !p.selected) EventSystem::SetSelected(Ref<Object>(sel));
        Object* downObj = HandlerUp<PointerDownHandler>(hit);
        Object* clickObj = HandlerUp<PointerClickHandler>(hit);
        p.pressActive = true;
        p.pressPos = pos;
        p.dragging = false;
        // An element that handles clicks but not pointer down still counts as pressed, so it
        // receives the pointer up and is compared with the drag target below.
        p.pressed = Ref<Object>(downObj ? downObj : clickObj);
        p.clickTarget = Ref<Object>(clickObj);
        p.dragTarget = Ref<Object>(HandlerUp<DragHandler>(hit));
        e.pressed = p.pressed;
        e.pressPosition = pos;
        Send<PointerDownHandler>(downObj, "pointer down", [&](PointerDownHandler& h) { h.EnginePointerDown(e); });
    } else if (p.pressActive && held) {
        e.pressed = p.pressed;
        e.pressPosition = p.pressPos;
        if (p.dragTarget && !p.dragging) {
            float threshold = 10;
            if (auto es = EventSystem::Current()) threshold = es->dragThreshold;
            // Measured from the press point, not the last position: with a threshold of 10, a
            // press at (100, 100) starts dragging at (106, 108), exactly 10 away. The same pass
            // then also sends the first drag event if the pointer moved.
            if (glm::length(pos - p.pressPos) >= threshold) {
                p.dragging = true;
                e.dragging = true;
                Send<DragHandler>(p.dragTarget.Get(), "begin drag", [&](DragHandler& h) { h.EngineBeginDrag(e); });
                // A drag taken by something else than the pressed element cancels its click.
                if (p.pressed != p.dragTarget) {
                    Send<PointerUpHandler>(p.pressed.Get(), "pointer up", [&](PointerUpHandler& h) { h.EnginePointerUp(e); });
                    // Cleared because the pointer up has just been sent; EndPress then finds null
                    // and sends neither a second up nor a click. When the drag target is the
                    // pressed element itself, its click survives the drag.
                    p.pressed.Reset();
                    p.clickTarget.Reset();
                }
            }
        }
        if (p.dragging && e.delta != Vec2(0)) {
            e.dragging = true;
            Send<DragHandler>(p.dragTarget.Get(), "drag", [&](DragHandler& h) { h.EngineDrag(e); });
        }
    }
    // Not an else branch, so a press and release reported in the same pass still make a click.
    if (up) {
        EndPress(e, true, hit);
        // The finger has left the screen, so nothing stays hovered.
        if (mobile) SetHover(nullptr, e);
    }
    // Submit goes to the selected object alone and does not climb to its parents.
    if (Input::GetKeyDown(Key::Return) && p.selected)
        Send<SubmitHandler>(p.selected.Get(), "submit", [](SubmitHandler& h) { h.EngineSubmit(); });
}

}  // namespace UI
}  // namespace engine
