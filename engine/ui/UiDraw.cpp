// Drawing canvases through the 2D drawing service: overlay canvases after every camera
// in screen pixels, camera and world canvases with their camera, each canvas's graphics
// in drawing order (later siblings on top), clipped by their masks.
#include <algorithm>
#include <map>

#include "engine/core/Automation.h"
#include "engine/core/World.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/UI.h"

namespace engine::UI {

namespace {

// Screen-space clip rectangle of the masks above `o`; false when there is none.
bool ClipRect(const Object& o, engine::Rect& clip) {
    bool any = false;
    // Starts with an unbounded rectangle that each mask can only shrink. If no mask is found the
    // result is not a usable rectangle, so callers must check the return value first.
    float x0 = -INFINITY, y0 = -INFINITY, x1 = INFINITY, y1 = INFINITY;
    // The walk begins at `o` itself, so a mask also clips the graphic on its own object.
    for (const Object* p = &o; p; p = p->ParentPtr()) {
        bool masked = false;
        if (auto m = p->GetComponent<RectMask2D>(); m && m->Enabled()) masked = true;
        if (auto m = p->GetComponent<Mask>(); m && m->Enabled()) masked = true;
        if (!masked) continue;
        auto rt = RectTransform::Of(*p);
        if (!rt) continue;
        auto q = ScreenCorners(*rt);
        if (!q) continue;
        float a = INFINITY, b = INFINITY, c = -INFINITY, d = -INFINITY;
        // Takes the box around the four corners, so a rotated mask clips to its upright bounding
        // box rather than to its slanted edges.
        for (auto& v : *q) a = std::min(a, v.x), b = std::min(b, v.y), c = std::max(c, v.x), d = std::max(d, v.y);
        x0 = std::max(x0, a), y0 = std::max(y0, b), x1 = std::min(x1, c), y1 = std::min(y1, d);
        any = true;
    }
    // Masks that don't overlap give a zero size instead of a negative one: x0 = 200 and x1 = 150
    // become width 0. The function still returns true, so the graphic is clipped away rather than
    // drawn whole.
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return any;
}

// Blends texture coordinates and colour along with position, so a cut edge shows the same picture
// and gradient as before the cut.
Vertex2D LerpVertex(const Vertex2D& a, const Vertex2D& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// Clips triangles to an axis-aligned rectangle (Sutherland-Hodgman per triangle).
void ClipTriangles(std::vector<Vertex2D>& v, const engine::Rect& r) {
    // The input is a plain list with three vertices per triangle and no indices; the output has
    // the same form but may be longer, since cutting off a corner leaves more than one triangle.
    std::vector<Vertex2D> out;
    out.reserve(v.size());
    for (size_t t = 0; t + 2 < v.size(); t += 3) {
        std::vector<Vertex2D> poly{v[t], v[t + 1], v[t + 2]};
        // Each pass trims the polygon against one side (left, right, low y, high y) and hands the
        // result to the next. An empty polygon ends the loop early.
        for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
            auto inside = [&](const Vertex2D& p) {
                switch (edge) {
                    case 0: return p.position.x >= r.x;
                    case 1: return p.position.x <= r.XMax();
                    case 2: return p.position.y >= r.y;
                    default: return p.position.y <= r.YMax();
                }
            };
            auto cut = [&](const Vertex2D& a, const Vertex2D& b) {
                float pa, pb, k;
                if (edge < 2) pa = a.position.x, pb = b.position.x, k = edge == 0 ? r.x : r.XMax();
                else pa = a.position.y, pb = b.position.y, k = edge == 2 ? r.y : r.YMax();
                // Called only when a and b lie on different sides of the edge, so pb - pa can't be
                // zero. From x = 0 to x = 10 with the edge at 4, the blend factor is 0.4.
                return LerpVertex(a, b, (k - pa) / (pb - pa));
            };
            std::vector<Vertex2D> next;
            for (size_t i = 0; i < poly.size(); ++i) {
                const Vertex2D& cur = poly[i];
                const Vertex2D& prev = poly[(i + poly.size() - 1) % poly.size()];
                bool ci = inside(cur), pi = inside(prev);
                if (ci) {
                    // The crossing point goes in before the current vertex to keep the outline in
                    // order.
                    if (!pi) next.push_back(cut(prev, cur));
                    next.push_back(cur);
                } else if (pi) {
                    next.push_back(cut(prev, cur));
                }
            }
            poly.swap(next);
        }
        // Splits the remaining convex polygon into a fan around its first vertex: five vertices
        // give three triangles, and fewer than three give none.
        for (size_t i = 1; i + 1 < poly.size(); ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
    }
    v.swap(out);
}

// A mask with showMaskGraphic off hides only its own picture; ClipRect ignores that flag, so the
// mask still clips what lies below it.
bool ShowsOwnGraphic(const Graphic& g) {
    auto m = g.object().GetComponent<Mask>();
    return !(m && m->Enabled() && !m->showMaskGraphic);
}

void Paint(Draw2D::List& list, const EventSystem::DrawEntry& e, bool screenSpace) {
    const Graphic& g = *e.graphic;
    if (!ShowsOwnGraphic(g)) return;
    UiMesh mesh = g.FinalMesh();
    if (mesh.vertices.empty() || !mesh.texture) return;
    const Mat4& m = g.transform().LocalToWorld();
    // The mesh is a local copy, so moving its vertices to world space leaves the graphic's own
    // data alone.
    for (auto& v : mesh.vertices) v.position = Vec3(m * Vec4(v.position, 1));
    if (screenSpace) {
        engine::Rect clip;
        // The clip rectangle is in screen pixels, which matches the vertices only when the
        // canvas's world units are pixels too.
        if (ClipRect(g.object(), clip)) ClipTriangles(mesh.vertices, clip);
    }
    if (!mesh.vertices.empty()) list.Triangles(mesh.texture, mesh.vertices, double(e.index));
}

// ---- the layout check's items ----

// A screen rectangle (the box of the corners) of a rectangle in the graphic's local space.
std::optional<engine::Rect> LocalToScreen(const Graphic& g, const engine::Rect& local, bool overlay) {
    // All four corners are transformed because rotation can make any of them the extreme one. On
    // overlay canvases world x and y already are pixels; elsewhere each corner is projected, and
    // one that can't be drops the whole rectangle.
    const Mat4& m = g.transform().LocalToWorld();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec2 c : {Vec2(local.x, local.y), Vec2(local.XMax(), local.y), Vec2(local.x, local.YMax()),
                   Vec2(local.XMax(), local.YMax())}) {
        Vec3 w(m * Vec4(c.x, c.y, 0, 1));
        Vec2 p(w.x, w.y);
        if (!overlay) {
            auto q = UiWorldToScreen(g.object(), w);
            if (!q) return std::nullopt;
            p = *q;
        }
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The drawn part of a screen rectangle after the masks above `o`; none when nothing is.
std::optional<engine::Rect> Clipped(const Object& o, engine::Rect r, bool overlay) {
    engine::Rect clip;
    if (!overlay || !ClipRect(o, clip)) return r;
    float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    float x1 = std::min(r.XMax(), clip.XMax()), y1 = std::min(r.YMax(), clip.YMax());
    // Less than one pixel left in either direction counts as hidden: a box ending at x = 100 under
    // a clip starting at 99.5 yields none.
    if (x1 - x0 < 1 || y1 - y0 < 1) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The ink of a text: the box of its glyph quads (spaces give empty ones).
std::optional<engine::Rect> Ink(const Text& t) {
    UiMesh mesh = t.FinalMesh();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    // Reads the mesh as six vertices, two triangles, per glyph.
    for (size_t q = 0; q + 5 < mesh.vertices.size(); q += 6) {
        float a = INFINITY, b = INFINITY, c = -INFINITY, d = -INFINITY;
        for (size_t i = q; i < q + 6; ++i) {
            const Vec3& p = mesh.vertices[i].position;
            a = std::min(a, p.x), b = std::min(b, p.y), c = std::max(c, p.x), d = std::max(d, p.y);
        }
        // Skipping empty quads keeps leading and trailing spaces from widening the box.
        if (c - a < 0.01f || d - b < 0.01f) continue;
        x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, c), y1 = std::max(y1, d);
    }
    // With no visible glyph the bounds are still at their infinite starting values, so x1 is below
    // x0.
    if (x1 < x0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool IsTapTarget(const Graphic& g) {
    const Object& o = g.object();
    for (const auto& c : o.Components()) {
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->Enabled()) {
            const Graphic* target = s->targetGraphic.Get();
            // A selectable without a target graphic counts the graphic on its own object. If it
            // tints a different graphic, it doesn't make this one a tap target.
            if (!target || target == &g) return true;
        }
        if (auto* t = dynamic_cast<EventTrigger*>(c.get()); t && t->Enabled()) return true;
    }
    return dynamic_cast<const WidgetButton*>(&g) != nullptr;
}

// Works in two passes: the first collects panels and sets texts aside, the second gives each text
// its backing once all panels are known.
void AddLayoutItems(std::vector<Automation::LayoutItem>& out) {
    using Item = Automation::LayoutItem;
    auto entries = EventSystem::DrawOrder();
    // The drawn, visible panels (not texts) by object: a text's backing is the nearest one above it.
    std::map<const Object*, engine::Rect> panels;
    std::vector<Item> texts;
    for (const auto& e : entries) {
        const Graphic& g = *e.graphic;
        if (!ShowsOwnGraphic(g)) continue;
        bool overlay = e.layer == 1;
        // Puts overlay graphics above camera and world ones: index 5 becomes 1000005 in layer 1
        // but 5 in layer 0. This holds while indices stay below a million.
        double order = e.layer * 1e6 + e.index;
        float alpha = g.DrawnColor().a;
        if (alpha < 0.05f) continue;
        if (auto* t = dynamic_cast<const Text*>(&g)) {
            auto ink = Ink(*t);
            if (!ink) continue;
            auto screen = LocalToScreen(g, *ink, overlay);
            if (!screen) continue;
            if (auto r = Clipped(g.object(), *screen, overlay)) texts.push_back({Item::Text, &g.object(), *r, order, {}, nullptr});
            continue;
        }
        auto rt = g.Rect();
        if (!rt) continue;
        auto screen = LocalToScreen(g, rt->GetRect(), overlay);
        if (!screen) continue;
        auto r = Clipped(g.object(), *screen, overlay);
        if (!r) continue;
        // Recorded before the opacity test below, so a faint panel can back a text without being
        // reported as a cover.
        panels.emplace(&g.object(), *r);
        // A tap target is reported even when faint, while other panels must be at least half
        // opaque to count as covering what lies beneath.
        if (IsTapTarget(g)) out.push_back({Item::Button, &g.object(), *r, order, {}, nullptr});
        else if (alpha >= 0.5f) out.push_back({Item::Cover, &g.object(), *r, order, {}, nullptr});
    }
    for (auto& t : texts) {
        // Starts at the parent and stops at the first recorded panel, so the nearest one wins. A
        // text with none above it keeps an empty backing.
        for (const Object* p = t.object->ParentPtr(); p; p = p->ParentPtr())
            if (auto it = panels.find(p); it != panels.end()) {
                t.backing = it->second;
                t.backingObject = p;
                break;
            }
        out.push_back(t);
    }
}

}  // namespace

void InstallDrawing() {
    Automation::AddLayoutProvider(AddLayoutItems);
    Draw2D::AddOverlayPainter(0, [](Draw2D::List& list) {
        // The draw order is fetched anew each time a painter runs, so changes to the tree need no
        // notice here.
        for (const auto& e : EventSystem::DrawOrder()) {
            if (e.layer != 1) continue;
            Guarded(e.graphic, "draw", [&] { Paint(list, e, true); });
        }
    });
    Draw2D::AddCameraPainter(0, [](const Camera& cam, Draw2D::List& list) {
        for (const auto& e : EventSystem::DrawOrder()) {
            if (e.layer != 0) continue;
            auto drawing = e.canvas->DrawingCamera();
            // The painter gets the camera being drawn; without this test a canvas would appear in
            // the view of every camera.
            if (drawing.Get() != &cam) continue;
            Guarded(e.graphic, "draw", [&] { Paint(list, e, false); });
        }
    });
}

}  // namespace engine::UI
