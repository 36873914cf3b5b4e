/*
 * Turns UI components into coloured, textured triangles and tests screen points against their
 * rectangles. FinalMesh calls the virtual BuildMesh, which images and texts override, then lets
 * the enabled modifiers on the same object edit the vertices. Vertices stay in the rectangle's
 * local space, while hit tests take the world corners to the screen through the canvas's mode.
 * Texts keep their last layout and redo it only when its key changes.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

// Alpha takes one factor more than the other channels: colour alpha 0.8, tint alpha 0.5 and group
// alpha 0.5 draw at 0.2.
Color Graphic::DrawnColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::AlphaOf(object());
    return c;
}

Ref<Canvas> Graphic::OwningCanvas() const { return object().GetComponentInParent<Canvas>(); }

// Tests the projected rectangle, not the picture: transparent sprite pixels and the unfilled part
// of a filled image still count as hits here. Without a RectTransform, or with a corner that
// cannot be projected, nothing is hit.
bool Graphic::HitsScreenPoint(const Vec2& screen) const {
    auto rt = Rect();
    if (!rt) return false;
    auto q = ScreenCorners(*rt);
    return q && PointInQuad(screen, *q);
}

// The dumped alpha is the drawn one, after tint and canvas groups, so it can differ from the color
// field.
void Graphic::EngineDumpState(json& fields) const { fields["alpha"] = JsonFloat(DrawnColor().a); }

// Two triangles over a rectangle: top-left, top-right, bottom-right, bottom-right,
// bottom-left, top-left (the order text layout uses too).
static void AddQuad(std::vector<Vertex2D>& v, const engine::Rect& r, const Vec4& uv, const Color& c) {
    // uv holds the left, bottom, right and top texture edges in x, y, z and w, so the top corners
    // take w.
    Vertex2D tl{{r.x, r.YMax(), 0}, {uv.x, uv.w}, c}, tr{{r.XMax(), r.YMax(), 0}, {uv.z, uv.w}, c};
    Vertex2D br{{r.XMax(), r.y, 0}, {uv.z, uv.y}, c}, bl{{r.x, r.y, 0}, {uv.x, uv.y}, c};
    v.insert(v.end(), {tl, tr, br, br, bl, tl});
}

void Graphic::BuildMesh(UiMesh& mesh) const {
    mesh.texture = Texture::White();
    if (auto rt = Rect()) AddQuad(mesh.vertices, rt->GetRect(), {0, 0, 1, 1}, DrawnColor());
}

UiMesh Graphic::FinalMesh() const {
    UiMesh m;
    BuildMesh(m);
    // Modifiers run in component order, and each sees the vertices as the one before left them.
    for (const auto& c : object().Components())
        if (auto* mod = dynamic_cast<UiMeshModifier*>(c.get()); mod && c->Enabled() && !c->BeingDestroyed())
            Guarded(c.get(), "mesh modifier", [&] { mod->EngineModifyMesh(m.vertices); });
    return m;
}

std::optional<Vec2> UiWorldToScreen(const Object& element, const Vec3& world) {
    auto canvas = element.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    // On an overlay canvas world units already are screen pixels, so x and y pass through
    // unchanged.
    if (canvas->EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay) return Vec2{world.x, world.y};
    auto cam = canvas->DrawingCamera();
    if (!cam) {
        // A camera canvas without a camera is treated like an overlay; a world canvas without one
        // has no screen position.
        if (canvas->EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceCamera) return Vec2{world.x, world.y};
        return std::nullopt;
    }
    Vec3 s = cam->WorldToScreenPoint(world);
    if (s.z < 0) return std::nullopt;  // behind the camera
    return Vec2{s.x, s.y};
}

std::optional<std::array<Vec2, 4>> ScreenCorners(const RectTransform& rect) {
    auto w = rect.WorldCorners();
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        auto p = UiWorldToScreen(rect.object(), w[size_t(i)]);
        // One corner behind the camera rejects the whole rectangle, so a partly visible element
        // then has no corners to hit.
        if (!p) return std::nullopt;
        out[size_t(i)] = *p;
    }
    return out;
}

bool PointInQuad(const Vec2& p, const std::array<Vec2, 4>& q) {
    auto cross = [](const Vec2& a, const Vec2& b, const Vec2& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // The two triangles add up to twice the signed area: a unit square listed clockwise gives -2.
    // A collapsed quad must be rejected here, because its edge tests could all be zero and would
    // pass as a hit.
    float area = cross(q[0], q[1], q[2]) + cross(q[0], q[2], q[3]);
    if (std::abs(area) < 1e-9f) return false;
    bool pos = false, neg = false;
    for (size_t i = 0; i < 4; ++i) {
        // The sign tells on which side of the edge the point lies, and mixed signs mean outside.
        // For the unit square (0,0), (0,1), (1,1), (1,0) and the point (2, 0.5), the first edge
        // gives -2 and the third gives 1, so it misses. A point on an edge gives 0, sets neither
        // flag there and counts as inside.
        float c = cross(q[i], q[(i + 1) % 4], p);
        pos = pos || c > 0;
        neg = neg || c < 0;
    }
    return !(pos && neg);
}

// ---- images ----

void UiImage::Describe(TypeBuilder<UiImage>& t) {
    t.Field("sprite", &UiImage::sprite);
    t.Field("type", &UiImage::type, {"Simple", "Sliced", "Tiled", "Filled"});
    t.Field("fillMethod", &UiImage::fillMethod, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    t.Field("fillAmount", &UiImage::fillAmount);
    t.Field("fillOrigin", &UiImage::fillOrigin);
    t.Field("fillClockwise", &UiImage::fillClockwise);
    t.Field("fillCenter", &UiImage::fillCenter);
    t.Field("preserveAspect", &UiImage::preserveAspect);
}

std::string UiImage::SpriteName() const { return sprite ? sprite->name : std::string(); }

// Canvas units per sprite pixel (a canvas unit is a pixel at 100 pixels per unit).
static float UnitsPerPixel(const engine::Sprite& s) { return s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1; }

void UiImage::SetNativeSize() {
    auto rt = Rect();
    if (!rt || !sprite) return;
    // A sprite 64 pixels wide at 50 pixels per unit gets a factor of 2 and becomes 128 canvas
    // units wide.
    float k = UnitsPerPixel(*sprite);
    rt->SetSize({sprite->rect.width * k, sprite->rect.height * k});
}

void UiImage::EngineDumpState(json& fields) const {
    Graphic::EngineDumpState(fields);
    fields["spriteName"] = SpriteName();
}

namespace {

struct Corner {
    Vec2 pos, uv;
};

// A point on the boundary of `r` in direction `angle` (radians) from its centre.
Vec2 BoundaryPoint(const engine::Rect& r, float angle) {
    Vec2 c = r.Center(), d{std::cos(angle), std::sin(angle)};
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // tx and ty are the distances along the ray to the vertical and horizontal edges; the nearer
    // one is where it leaves the rectangle. Infinity stands in for a ray parallel to an edge pair,
    // and the other distance is then finite. For a 200 by 100 rectangle at angle 0, tx is 100 and
    // ty is infinite.
    float tx = std::abs(d.x) > 1e-6f ? hx / std::abs(d.x) : INFINITY;
    float ty = std::abs(d.y) > 1e-6f ? hy / std::abs(d.y) : INFINITY;
    return c + d * std::min(tx, ty);
}

// A clock-hand sweep over the rectangle: `amount` of a full turn from `origin`
// (0 bottom, 1 right, 2 top, 3 left), clockwise or not.
void RadialFill(std::vector<Vertex2D>& out, const engine::Rect& r, const Vec4& uv, const Color& col, float amount,
                int origin, bool clockwise) {
    // A zero amount would make the sweep zero and divide by it below, and an empty rectangle would
    // divide by zero in toUv.
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
    // Angles grow counter-clockwise, so a clockwise sweep is negative. Origin 2 starts at 90
    // degrees, the top, and the mask keeps the origin within 0 to 3.
    const float start = (-90.0f + 90.0f * float(origin & 3)) * kDeg2Rad;
    const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    // Break the sweep at the rectangle's corners so that the fan follows its edges.
    std::vector<float> angles{start};
    // The corner angles depend on the proportions of the rectangle; only a square has them at 45
    // degrees and its multiples.
    const float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                                   std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
    std::vector<float> breaks;
    for (float ca : cornerAngles)
        for (int k = -2; k <= 2; ++k) {
            // atan2 stays within half a turn either way, but a sweep may run from -90 to -450
            // degrees or from 180 to 540, so each corner is tried with whole turns added.
            float a = ca + float(k) * 2 * kPi;
            // rel is the fraction of the sweep at which the corner is met, whatever the direction.
            // For a square with origin 2, clockwise and amount 0.5, the corners at 45 and -45
            // degrees give 0.25 and 0.75 and are kept, which makes three triangles. Corners at
            // either end are dropped, as they would add empty triangles.
            float rel = (a - start) / sweep;
            if (rel > 1e-5f && rel < 1 - 1e-5f) breaks.push_back(a);
        }
    std::sort(breaks.begin(), breaks.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), breaks.begin(), breaks.end());
    angles.push_back(start + sweep);
    // Texture coordinates follow the position in the full rectangle, so a changing amount uncovers
    // the sprite without moving or stretching it.
    auto toUv = [&](Vec2 p) {
        return Vec2{uv.x + (uv.z - uv.x) * (p.x - r.x) / r.width, uv.y + (uv.w - uv.y) * (p.y - r.y) / r.height};
    };
    Vec2 c = r.Center();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = BoundaryPoint(r, angles[i]), b = BoundaryPoint(r, angles[i + 1]);
        out.push_back({{c.x, c.y, 0}, toUv(c), col});
        out.push_back({{a.x, a.y, 0}, toUv(a), col});
        out.push_back({{b.x, b.y, 0}, toUv(b), col});
    }
}

}  // namespace

void UiImage::BuildMesh(UiMesh& mesh) const {
    auto rt = Rect();
    if (!rt) return;
    engine::Rect r = rt->GetRect();
    const Color col = DrawnColor();
    Vec4 uv{0, 0, 1, 1};
    mesh.texture = Texture::White();
    if (sprite && sprite->texture) {
        mesh.texture = sprite->texture;
        uv = sprite->UV();
    }
    // Shrinks the side that is too long and shares the freed space out by the pivot. A 200 by 100
    // rectangle with a square sprite and pivot 0.5 becomes 100 wide and moves right by 50.
    if (preserveAspect && sprite && sprite->rect.height > 0 && r.height > 0) {
        float want = sprite->rect.width / sprite->rect.height, have = r.width / r.height;
        if (have > want) {
            float w = r.height * want;
            r.x += (r.width - w) * rt->pivot.x;
            r.width = w;
        } else {
            float h = r.width / want;
            r.y += (r.height - h) * rt->pivot.y;
            r.height = h;
        }
    }
    switch (type) {
        case ImageType::Simple:
        case ImageType::Tiled: AddQuad(mesh.vertices, r, uv, col); return;
        case ImageType::Sliced: {
            if (!sprite || sprite->border == Vec4(0)) {
                AddQuad(mesh.vertices, r, uv, col);
                return;
            }
            // Nine patches: the borders keep their size, the middle stretches.
            const Vec4& b = sprite->border;  // left, bottom, right, top in pixels
            float k = UnitsPerPixel(*sprite);
            float xs[4] = {r.x, r.x + b.x * k, r.XMax() - b.z * k, r.XMax()};
            float ys[4] = {r.y, r.y + b.y * k, r.YMax() - b.w * k, r.YMax()};
            // When the borders need more than the rectangle has, the inner lines would cross and
            // give negative patches. A width of 40 with two borders of 30 gives lines at 30 and
            // 10, and both move to 20.
            if (xs[1] > xs[2]) xs[1] = xs[2] = (xs[1] + xs[2]) * 0.5f;
            if (ys[1] > ys[2]) ys[1] = ys[2] = (ys[1] + ys[2]) * 0.5f;
            const float tw = sprite->texture ? float(sprite->texture->Width()) : 1;
            const float th = sprite->texture ? float(sprite->texture->Height()) : 1;
            // Borders are in texture pixels, so they are divided by the whole texture's size, not
            // the sprite's: 8 pixels of a 64 pixel texture are 0.125. The unit factor k applies
            // only to positions.
            float us[4] = {uv.x, uv.x + b.x / tw, uv.z - b.z / tw, uv.z};
            float vs[4] = {uv.y, uv.y + b.y / th, uv.w - b.w / th, uv.w};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !fillCenter) continue;
                    AddQuad(mesh.vertices, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                            {us[i], vs[j], us[i + 1], vs[j + 1]}, col);
                }
            return;
        }
        case ImageType::Filled: {
            float a = Clamp01(fillAmount);
            if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
                int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
                bool fromEnd = fillOrigin == 1;  // right or top
                engine::Rect fr = r;
                Vec4 fuv = uv;
                if (axis == 0) {
                    // The rectangle and its texture range are cut by the same share, so the sprite
                    // is cropped, not squeezed. With width 200, x 0, amount 0.25 and filling from
                    // the right, the quad starts at 150, is 50 wide and shows u from 0.75 to 1.
                    float w = r.width * a, du = (uv.z - uv.x) * a;
                    if (fromEnd) fr.x = r.XMax() - w, fuv.x = uv.z - du;
                    else fuv.z = uv.x + du;
                    fr.width = w;
                } else {
                    float h = r.height * a, dv = (uv.w - uv.y) * a;
                    if (fromEnd) fr.y = r.YMax() - h, fuv.y = uv.w - dv;
                    else fuv.w = uv.y + dv;
                    fr.height = h;
                }
                if (a > 0) AddQuad(mesh.vertices, fr, fuv, col);
                return;
            }
            // The radial kinds all sweep about the centre here.
            if (a >= 1) AddQuad(mesh.vertices, r, uv, col);
            else RadialFill(mesh.vertices, r, uv, col, a, fillOrigin, fillClockwise);
            return;
        }
    }
}

// ---- texts ----

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment, UiAlignNames());
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("wrap", &Text::wrap);
    t.Method("SetText", &Text::SetText);
}

TextStyle Text::Style(float canvasScale) const {
    TextStyle st;
    st.font = font ? font : Font::Default();
    // Written as a negated test so that a NaN scale falls back to 1 as well as zero and negative
    // ones.
    if (!(canvasScale > 0)) canvasScale = 1;
    // Rasterised at the size it appears on the screen, laid out in canvas units.
    st.size = std::max(1, int(std::lround(float(fontSize) * canvasScale)));
    // Undoes the rasterising factor for the layout: font size 20 at canvas scale 1.5 is rasterised
    // at 30 and scaled by 2/3, which is 20 canvas units again. The minimum size of 1 keeps this
    // division valid.
    st.scale = float(fontSize) / float(st.size);
    st.anchor = TextAnchor(int(alignment));
    st.alignment = AlignmentOf(st.anchor);
    st.lineSpacing = lineSpacing;
    st.color = DrawnColor();
    st.wrap = wrap;
    return st;
}

Vec2 Text::PreferredSize() const {
    float wrapWidth = 0;
    // A wrapped text is measured at its current width, so the preferred height depends on the
    // width set before this call.
    if (wrap)
        if (auto rt = Rect()) wrapWidth = rt->Size().x;
    if (text.empty()) return Vec2(0);
    return engine::MeasureText(text, Style(), wrapWidth);
}

void Text::BuildMesh(UiMesh& mesh) const {
    auto rt = Rect();
    if (!rt || text.empty()) return;
    // Only overlay canvases take the object's vertical scale into the raster size; on the others
    // the font size is used as it is.
    float scale = 1;
    if (auto c = OwningCanvas(); c && c->EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay)
        scale = std::abs(rt->transform().LossyScale().y);
    TextStyle st = Style(scale);
    engine::Rect box = rt->GetRect();
    // The colour is kept out of the layout and its key, so a fade or a tint change reuses the
    // cached vertices.
    const Color col = st.color;
    st.color = Color::White();
    char key[160];
    // Whatever changes the layout has to be part of this key, or old vertices would be drawn. The
    // atlas generation is included so that a change of it forces a new layout.
    std::snprintf(key, sizeof key, "%p|%d|%g|%d|%g|%g|%g|%g|%d|%llu", static_cast<void*>(st.font.get()), st.size,
                  double(st.scale), int(st.anchor), double(box.x), double(box.y), double(box.width),
                  double(box.height), int(wrap), static_cast<unsigned long long>(st.font->AtlasGeneration(st.size)));
    // The text is appended outside the fixed buffer because its length has no limit.
    std::string k = std::string(key) + "|" + std::to_string(lineSpacing) + "|" + text;
    if (k != cacheKey_) {
        cache_ = LayoutText(text, st, box);
        cacheKey_ = k;
    }
    mesh.texture = cache_.texture;
    mesh.vertices = cache_.vertices;
    // Colours the copy in the mesh and leaves the cached vertices as they were laid out.
    for (auto& v : mesh.vertices) v.color = v.color * col;
}

void Text::EngineDumpState(json& fields) const { Graphic::EngineDumpState(fields); }

}  // namespace engine
