#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHooks.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::DrawnColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::AlphaOf(object());
    return c;
}

Ref<Canvas> Graphic::OwningCanvas() const { return object().GetComponentInParent<Canvas>(); }

bool Graphic::HitsScreenPoint(const Vec2& screen) const {
    auto rt = Rect();
    if (!rt) return false;
    auto q = ScreenCorners(*rt);
    return q && PointInQuad(screen, *q);
}

void Graphic::EngineDumpState(json& fields) const {
    fields["alpha"] = JsonFloat(DrawnColor().a);
}

std::optional<Vec2> UiWorldToScreen(const Object& element, const Vec3& world) {
    auto canvas = element.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    auto root = canvas->RootCanvas();
    switch (root->renderMode) {
        case CanvasRenderMode::ScreenSpaceOverlay: return Vec2{world.x, world.y};
        case CanvasRenderMode::ScreenSpaceCamera:
            if (!UiHooks::HasCameraCanvasPlacer()) return Vec2{world.x, world.y};
            return UiHooks::WorldToScreen(root->worldCamera.Get(), world);
        case CanvasRenderMode::WorldSpace: return UiHooks::WorldToScreen(root->worldCamera.Get(), world);
    }
    return std::nullopt;
}

std::optional<std::array<Vec2, 4>> ScreenCorners(const RectTransform& rect) {
    auto w = rect.WorldCorners();
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        auto p = UiWorldToScreen(rect.object(), w[size_t(i)]);
        if (!p) return std::nullopt;
        out[size_t(i)] = *p;
    }
    return out;
}

bool PointInQuad(const Vec2& p, const std::array<Vec2, 4>& q) {
    auto cross = [](const Vec2& a, const Vec2& b, const Vec2& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    float area = cross(q[0], q[1], q[2]) + cross(q[0], q[2], q[3]);
    if (std::abs(area) < 1e-9f) return false;
    bool pos = false, neg = false;
    for (size_t i = 0; i < 4; ++i) {
        float c = cross(q[i], q[(i + 1) % 4], p);
        pos = pos || c > 0;
        neg = neg || c < 0;
    }
    return !(pos && neg);
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite);
    t.Field("type", &Image::type, {"Simple", "Sliced", "Tiled", "Filled"});
    t.Field("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("fillCenter", &Image::fillCenter);
    t.Field("preserveAspect", &Image::preserveAspect);
}

std::string Image::SpriteName() const {
    auto slash = sprite.rfind('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

void Image::EngineDumpState(json& fields) const {
    Graphic::EngineDumpState(fields);
    fields["spriteName"] = SpriteName();
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment, UiAlignNames());
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("wrap", &Text::wrap);
    t.Method("SetText", &Text::SetText);
}

Vec2 Text::PreferredSize() const {
    float wrapWidth = 0;
    if (wrap)
        if (auto rt = Rect()) wrapWidth = rt->Size().x;
    return UiHooks::MeasureText(*this, text, wrapWidth);
}

void Text::EngineDumpState(json& fields) const { Graphic::EngineDumpState(fields); }

}  // namespace engine
