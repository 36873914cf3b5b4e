/*
 * Places root canvases on the screen or in front of a camera, works out their scale, and answers
 * what a UI object inherits from the canvases and groups above it. Enabled canvases sit in one
 * shared registry, which enabling appends to and disabling removes from; enabling also drives the
 * canvas once. Driving takes the pixels per canvas unit from the root's scaler, sizes the
 * rectangle in canvas units, and scales the transform so that it covers the screen again.
 * Inherited settings are not cached: each query climbs the parent chain anew, so reparenting or
 * disabling a component counts at once.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Platform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> r;
    return r;
}
// The search starts at the parent object and passes over disabled canvases, so a nested canvas
// becomes a root while the canvases above it are disabled.
const Canvas* ParentCanvas(const Canvas& c) {
    for (Object* p = c.object().ParentPtr(); p; p = p->ParentPtr())
        for (const auto& comp : p->Components())
            if (auto* pc = dynamic_cast<Canvas*>(comp.get()); pc && pc->Enabled() && !pc->BeingDestroyed()) return pc;
    return nullptr;
}
}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode, {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
    t.Field("worldCamera", &Canvas::worldCamera);
    t.Field("planeDistance", &Canvas::planeDistance);
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Ref<Canvas> Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = ParentCanvas(*c)) c = p;
    return Ref<Canvas>(const_cast<Canvas*>(c));
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides sorting or has no parent canvas; a nested canvas without the
    // override therefore sorts by an ancestor's order and its own sortingOrder has no effect.
    while (!c->overrideSorting) {
        const Canvas* p = ParentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return *c;
}

CanvasRenderMode Canvas::EffectiveRenderMode() const {
    const Canvas* c = this;
    while (const Canvas* p = ParentCanvas(*c)) c = p;
    // Only the root's mode counts; a nested canvas's own renderMode is ignored here.
    return c->renderMode;
}

float Canvas::ScaleFactor() const {
    auto root = RootCanvas();
    if (!root) return 1;
    // A world canvas is sized by its own transform, so a scaler on it is not consulted.
    if (root->renderMode == CanvasRenderMode::WorldSpace) return 1;
    if (auto s = root->object().GetComponent<CanvasScaler>(); s && s->Enabled())
        return s->ComputeScale(Screen::Width(), Screen::Height());
    return 1;
}

void Canvas::Drive() {
    if (!IsRootCanvas() || renderMode == CanvasRenderMode::WorldSpace) return;
    auto rt = RectTransform::Of(object());
    if (!rt) return;
    float s = ScaleFactor();
    // Written as a negation so that NaN is replaced too, not just zero and negative scales; s is a
    // divisor below.
    if (!(s > 0)) s = 1;
    const float w = float(Screen::Width()), h = float(Screen::Height());
    // With anchors and pivot centred, the position set below is that of the rectangle's centre.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // A 960x540 screen at scale 0.5 gives a 1920x1080 rectangle; the local scale of 0.5 below
    // brings it back to 960x540 pixels.
    rt->sizeDelta = {w / s, h / s};
    Transform& t = transform();
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera)
        if (auto cam = DrawingCamera()) {
            // In front of the camera at the plane distance, filling its view.
            Transform& ct = cam->transform();
            // A perspective view at distance d is 2 * d * tan(fov / 2) high: at distance 100 and
            // 60 degrees, about 115.5 world units. Without a drawing camera this branch is skipped
            // and the canvas gets the overlay pose below.
            float viewHeight = cam->orthographic
                                   ? cam->OrthographicHeight()
                                   : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
            float k = viewHeight / (h / s);
            t.SetPosition(ct.Position() + ct.Forward() * planeDistance);
            t.SetRotation(ct.Rotation());
            t.SetLocalScale({k, k, k});
            return;
        }
    // Centring at half the screen puts the lower-left corner at the origin, which makes world
    // positions equal screen pixels. Each value is written only when it differs, so an unchanged
    // screen leaves the transform alone.
    if (t.LocalPosition() != Vec3(w / 2, h / 2, 0)) t.SetLocalPosition({w / 2, h / 2, 0});
    if (t.LocalScale() != Vec3(s, s, 1)) t.SetLocalScale({s, s, 1});
    if (t.LocalRotation() != Quat(1, 0, 0, 0)) t.SetLocalRotation(Quat(1, 0, 0, 0));
}

Ref<Camera> Canvas::DrawingCamera() const {
    auto root = RootCanvas();
    if (!root || root->renderMode == CanvasRenderMode::ScreenSpaceOverlay) return {};
    if (root->worldCamera && root->worldCamera->IsActiveAndEnabled()) return root->worldCamera;
    // A camera canvas without its camera lies over the screen; a world canvas is seen by the main camera.
    if (root->renderMode == CanvasRenderMode::ScreenSpaceCamera) return {};
    return Camera::Main();
}

const std::vector<Ref<Canvas>>& Canvas::All() {
    auto& r = Registry();
    // Entries whose canvas is gone are dropped first, so callers may dereference each one. The
    // result is the registry itself: enabling or disabling a canvas while iterating over it
    // invalidates the iteration.
    std::erase_if(r, [](const Ref<Canvas>& c) { return !c; });
    return r;
}

void Canvas::EngineEnable() {
    Registry().push_back(Ref<Canvas>(this));
    Drive();
}

void Canvas::EngineDisable() {
    Ref<Canvas> me(this);
    std::erase_if(Registry(), [&](const Ref<Canvas>& c) { return !c || c == me; });
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"});
    t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::screenMatchMode, {"MatchWidthOrHeight", "Expand", "Shrink"});
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ComputeScale(int screenWidth, int screenHeight) const {
    switch (uiScaleMode) {
        case CanvasScaleMode::ConstantPixelSize:
        case CanvasScaleMode::ConstantPhysicalSize: return scaleFactor > 0 ? scaleFactor : 1;
        case CanvasScaleMode::ScaleWithScreenSize: {
            if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
            float sw = float(screenWidth) / referenceResolution.x, sh = float(screenHeight) / referenceResolution.y;
            switch (screenMatchMode) {
                // Taking the smaller ratio keeps the canvas at least as large as the reference on
                // both axes, the larger one at most as large. For an 800x600 reference on a
                // 1600x600 screen the ratios are 2 and 1: Expand gives a 1600x600 canvas, Shrink
                // an 800x300 one.
                case CanvasMatchMode::Expand: return std::min(sw, sh);
                case CanvasMatchMode::Shrink: return std::max(sw, sh);
                case CanvasMatchMode::MatchWidthOrHeight: {
                    // Blend in log space so that 0.5 treats doubling either side alike.
                    float m = Clamp01(matchWidthOrHeight);
                    // With ratios 2 and 0.5 and m = 0.5 the logs 1 and -1 average to 0, a scale of
                    // 1; a linear blend would give 1.25.
                    return std::exp2(LerpUnclamped(std::log2(sw), std::log2(sh), m));
                }
            }
        }
    }
    return 1;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// Walks the enabled groups from `o` up, stopping after one that ignores its parents.
template <class F>
static void ForGroups(const Object& o, F&& f) {
    for (const Object* p = &o; p; p = p->ParentPtr()) {
        bool stop = false;
        for (const auto& comp : p->Components()) {
            auto* g = dynamic_cast<CanvasGroup*>(comp.get());
            if (!g || !g->Enabled() || g->BeingDestroyed()) continue;
            // A false return from the callback ends the whole walk, including other groups on the
            // same object.
            if (!f(*g)) return;
            // Only noted here, because the remaining groups on this object still apply; the walk
            // stops before moving to the parent.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

float CanvasGroup::AlphaOf(const Object& o) {
    float a = 1;
    ForGroups(o, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const Object& o) {
    bool on = true;
    ForGroups(o, [&](const CanvasGroup& g) {
        // The first group that says no settles the answer, so a parent cannot turn a subtree back
        // on.
        on = g.interactable;
        return on;
    });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const Object& o) {
    bool on = true;
    ForGroups(o, [&](const CanvasGroup& g) {
        on = g.blocksRaycasts;
        return on;
    });
    return on;
}

}  // namespace engine
