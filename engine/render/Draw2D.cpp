/*
 * Draws flat 2D layers by running registered painter callbacks and passing their triangles to the
 * GL batcher. Painters of both kinds share one list sorted by order, and PaintCamera and
 * PaintOverlay each pick out their own kind. Each painter fills the same scratch list, which
 * Submit sorts by key, draws and flushes before the next painter clears it. PaintOverlay sets a
 * pixel view of its own, while PaintCamera sets none and needs the camera's view to be current
 * already.
 */
#include "engine/render/Draw2D.h"

#include <algorithm>
#include <map>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"

namespace engine::Draw2D {

namespace {
struct Painter {
    int id;
    int order;
    bool overlay;
    OverlayPainter overlayFn;
    CameraPainter cameraFn;
};
struct State {
    std::vector<Painter> painters;
    int nextId = 1;
    List scratch;
};
// Built on first use, so painters can be registered even from static initialisers in other source
// files.
State& S() {
    static State s;
    return s;
}

void Submit(const List& l, bool depthTest, bool fog) {
    // Sorts pointers, so the items and the vertex ranges they name stay where they are.
    std::vector<const List::Item*> order;
    order.reserve(l.Items().size());
    for (auto& it : l.Items()) order.push_back(&it);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->key < b->key; });
    for (auto* it : order) {
        gl::BatchState s;
        s.texture = it->texture ? it->texture.get() : Texture::White().get();
        s.blend = it->blend == Blend::Additive ? gl::BlendMode::Additive : gl::BlendMode::Alpha;
        s.depthTest = depthTest;
        s.fog = fog;
        gl::DrawTriangles(s, l.Vertices().data() + it->first, it->count);
    }
    gl::Flush();
}
}  // namespace

// True when every vertex is fully transparent as drawn (8-bit alpha 0): alpha and additive
// blending then keep every pixel as it was, so such a layer (a faded-out curtain, an
// invisible full-screen blocker) is left out rather than filled for nothing.
static bool DrawsNothing(const Vertex2D* v, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (ToColor32(v[i].color).a != 0) return false;
    return true;
}

void List::Triangles(const std::shared_ptr<Texture>& texture, const Vertex2D* v, size_t count, double sortKey, Blend blend) {
    // Drops an incomplete last triangle: 8 vertices become 6, and 2 become none.
    count -= count % 3;
    if (count == 0 || DrawsNothing(v, count)) return;
    // Must be built before the vertices are appended, because `first` is the list's size up to
    // now: a quad added after 6 vertices gets first 6, count 6.
    Item it{texture, blend, sortKey, items_.size(), uint32_t(vertices_.size()), uint32_t(count)};
    vertices_.insert(vertices_.end(), v, v + count);
    items_.push_back(std::move(it));
}

void List::Quad(const std::shared_ptr<Texture>& texture, const Vertex2D c[4], double sortKey, Blend blend) {
    // Splits the quad along its top-left to bottom-right diagonal into two triangles.
    Vertex2D v[6] = {c[0], c[1], c[2], c[2], c[3], c[0]};
    Triangles(texture, v, 6, sortKey, blend);
}

void List::Rect(const std::shared_ptr<Texture>& texture, const engine::Rect& r, const Vec4& uv, const Color& color,
                double sortKey, Blend blend) {
    Vertex2D c[4] = {{{r.x, r.YMax(), 0}, {uv.x, uv.w}, color},
                     {{r.XMax(), r.YMax(), 0}, {uv.z, uv.w}, color},
                     {{r.XMax(), r.y, 0}, {uv.z, uv.y}, color},
                     {{r.x, r.y, 0}, {uv.x, uv.y}, color}};
    Quad(texture, c, sortKey, blend);
}

// Ids only count up from 1, so an id is not handed out again after its painter is removed. The
// stable sort keeps painters of equal order in the order they were registered.
static int Add(Painter p) {
    auto& s = S();
    int id = s.nextId++;
    p.id = id;
    s.painters.push_back(std::move(p));
    std::stable_sort(s.painters.begin(), s.painters.end(), [](const Painter& a, const Painter& b) { return a.order < b.order; });
    return id;
}

int AddOverlayPainter(int order, OverlayPainter painter) { return Add({0, order, true, std::move(painter), {}}); }
int AddCameraPainter(int order, CameraPainter painter) { return Add({0, order, false, {}, std::move(painter)}); }

void RemovePainter(int id) {
    auto& p = S().painters;
    p.erase(std::remove_if(p.begin(), p.end(), [id](const Painter& x) { return x.id == id; }), p.end());
}

// Fills a list through `paint`, again if a text in it grew a glyph atlas.
template <class Paint>
static void Collect(List& l, const Paint& paint) {
    // The callback may run up to three times for one draw, so the list is emptied at each start
    // and a painter should not count on running once per frame.
    Font::CollectWithStableGlyphs([&] {
        l.Clear();
        paint();
    });
}

void PaintCamera(const Camera& camera) {
    // Because of the copy, a painter removed during this pass still runs in it, and one added
    // waits for the next.
    auto painters = S().painters;  // a painter may add or remove painters
    for (auto& p : painters) {
        if (p.overlay || !p.cameraFn) continue;
        List& l = S().scratch;
        Collect(l, [&] { Guarded("Draw2D", "camera painter", [&] { p.cameraFn(camera, l); }); });
        Submit(l, true, false);
    }
}

void PaintOverlay(int w, int h) {
    auto painters = S().painters;
    bool any = false;
    for (auto& p : painters)
        if (p.overlay && p.overlayFn) any = true;
    if (!any) return;
    gl::View v;
    // Maps pixel (0, 0) to clip (-1, -1) and (w, h) to (1, 1). Near -1 and far 1 leave no z
    // offset, so zeroing the z scale puts every vertex at depth 0.
    v.viewProj = glm::orthoLH_NO(0.0f, float(w), 0.0f, float(h), -1.0f, 1.0f);
    // Overlay z is ignored: squash it into the clip range.
    v.viewProj[2][2] = 0;
    v.viewport = {0, 0, float(w), float(h)};
    gl::SetView(v);
    for (auto& p : painters) {
        if (!p.overlay || !p.overlayFn) continue;
        List& l = S().scratch;
        Collect(l, [&] { Guarded("Draw2D", "overlay painter", [&] { p.overlayFn(l); }); });
        Submit(l, false, false);
    }
}

}  // namespace engine::Draw2D
