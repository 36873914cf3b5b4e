#include "engine/render/RenderSystem.h"

#include "engine/render/Window.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Font.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Window.h"

namespace engine::RenderSystem {

namespace {
int64_t g_drawnFrame = -1;
int g_lastDrawCalls = 0;

gl::Light SceneLight() {
    gl::Light l;
    const auto& amb = Settings().ambient;
    float ai = std::max(0.0f, amb.intensity);  // negative ambient clamps to 0
    l.ambient = {amb.color.r * ai, amb.color.g * ai, amb.color.b * ai, 1};
    if (auto light = Light::Active()) {
        l.direction = light->Direction();
        float i = std::max(0.0f, light->intensity);
        l.color = {light->color.r * i, light->color.g * i, light->color.b * i, 1};
    } else {
        l.direction = SafeNormalize(Vec3(0.3f, -0.8f, 0.5f));
        l.color = {0.85f, 0.85f, 0.85f, 1};
    }
    return l;
}


// Screen rectangle (clip space x/y) of a batched item's vertices.
Vec4 ClipRect(const DrawItem& it, const RenderQueue& q, const Mat4& vp) {
    Vec4 r(INFINITY, INFINITY, -INFINITY, -INFINITY);
    for (uint32_t i = it.first; i < it.first + it.count; ++i) {
        Vec4 c = vp * Vec4(q.vertices[i].position, 1);
        float w = std::abs(c.w) < 1e-6f ? 1e-6f : c.w;
        if (c.w <= 0) return {-INFINITY, -INFINITY, INFINITY, INFINITY};  // behind the eye: assume it covers all
        float x = c.x / w, y = c.y / w;
        r = {std::min(r.x, x), std::min(r.y, y), std::max(r.z, x), std::max(r.w, y)};
    }
    return r;
}

bool Overlap(const Vec4& a, const Vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

struct Batch {
    std::vector<const DrawItem*> items;
    Vec4 rect;
    bool barrier;  // meshes are never merged or passed
};

// Groups transparent draws that share a texture and blend mode into as few batches as
// possible without changing the picture: a draw may join an earlier batch only when it
// overlaps none of the batches drawn between them.
std::vector<Batch> BatchTransparent(const std::vector<const DrawItem*>& sorted, const RenderQueue& q, const Mat4& vp) {
    std::vector<Batch> out;
    constexpr size_t kLookBack = 128;
    for (const DrawItem* it : sorted) {
        if (it->isMesh) {
            out.push_back({{it}, {}, true});
            continue;
        }
        Vec4 r = ClipRect(*it, q, vp);
        size_t target = SIZE_MAX;
        for (size_t k = out.size(), steps = 0; k-- > 0 && steps < kLookBack; ++steps) {
            Batch& b = out[k];
            if (b.barrier) break;
            if (b.items.front()->batch == it->batch) {
                target = k;
                break;
            }
            if (Overlap(b.rect, r)) break;
        }
        if (target == SIZE_MAX) {
            out.push_back({{it}, r, false});
        } else {
            Batch& b = out[target];
            b.items.push_back(it);
            b.rect = {std::min(b.rect.x, r.x), std::min(b.rect.y, r.y), std::max(b.rect.z, r.z), std::max(b.rect.w, r.w)};
        }
    }
    return out;
}

void DrawCamera(const Camera& cam, const std::vector<Ref<Renderer>>& renderers, const gl::Light& light) {
    Rect pr = cam.PixelRect();
    if (pr.width < 1 || pr.height < 1) return;
    gl::View v;
    v.viewProj = cam.ViewProjection();
    v.cameraPos = cam.transform().Position();
    v.viewport = {pr.x, pr.y, pr.width, pr.height};
    const auto& fog = Settings().fog;
    v.fog = {fog.enabled, fog.color, fog.start, fog.end};
    v.light = light;
    gl::SetView(v);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor: gl::ClearColor(cam.backgroundColor.WithAlpha(1), true); break;
        case CameraClearFlags::Depth: gl::ClearDepth(); break;
        case CameraClearFlags::Nothing: break;
    }

    RenderQueue q;
    q.camera = &cam;
    q.cameraPos = v.cameraPos;
    q.cameraForward = cam.transform().Forward();
    q.orthographic = cam.orthographic;
    // A text mesh laid out before a later one grew their shared glyph atlas would hold stale
    // texture coordinates: the collection runs again then.
    Font::CollectWithStableGlyphs([&] {
        q.items.clear();
        q.vertices.clear();
        for (const auto& ref : renderers) {
            Renderer* r = ref.Get();
            if (!r || !cam.Renders(r->object().Layer())) continue;
            if (!cam.Sees(r->WorldBounds())) continue;
            Guarded(r, "draw", [&] { r->CollectDraws(q, cam); });
        }
    });
    std::vector<const DrawItem*> opaque, transparent;
    for (const auto& it : q.items) (it.queue < 2500 ? opaque : transparent).push_back(&it);
    std::stable_sort(opaque.begin(), opaque.end(), [](auto* a, auto* b) {
        if (a->queue != b->queue) return a->queue < b->queue;
        return a->seq < b->seq;
    });
    // Back to front; at equal depth, creation order, so that the result never depends on chance.
    std::stable_sort(transparent.begin(), transparent.end(), [](auto* a, auto* b) {
        if (a->queue != b->queue) return a->queue < b->queue;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->depth != b->depth) return a->depth > b->depth;
        return a->seq < b->seq;
    });
    auto draw = [&](const DrawItem* it) {
        if (it->isMesh) gl::DrawMesh(it->mesh);
        else gl::DrawTriangles(it->batch, q.vertices.data() + it->first, it->count);
    };
    for (auto* it : opaque) draw(it);
    // Transparent draws never write depth: with nothing opaque drawn the depth test
    // always passes, so skip it (a large saving in software GL).
    const bool depthTest = !opaque.empty();
    for (const auto& b : BatchTransparent(transparent, q, v.viewProj))
        for (auto* it : b.items) {
            if (!it->isMesh && !depthTest) {
                gl::BatchState st = it->batch;
                st.depthTest = false;
                gl::DrawTriangles(st, q.vertices.data() + it->first, it->count);
            } else {
                draw(it);
            }
        }
    gl::Flush();
    Draw2D::PaintCamera(cam);
}

// Multisampling smooths the edges of geometry: meshes, lines and trails. Sprites, texts,
// particles and the UI are textured quads whose pictures bring their own soft edges, so a
// frame of only those draws single-sampled, at a fraction of the fill cost and memory.
bool NeedsMultisampling(const std::vector<Ref<Renderer>>& renderers) {
    for (const auto& ref : renderers) {
        const Renderer* r = ref.Get();
        if (r && (dynamic_cast<const MeshRenderer*>(r) || dynamic_cast<const LineRenderer*>(r) ||
                  dynamic_cast<const TrailRenderer*>(r)))
            return true;
    }
    return false;
}
}  // namespace

bool DrawFrame() {
    if (!gl::EnsureContext()) return false;
    const int W = Screen::Width(), H = Screen::Height();
    auto renderers = Renderer::AllShown();
    gl::BeginFrame(W, H, NeedsMultisampling(renderers) ? Quality::EffectiveAntiAliasing() : 0, Window::RenderScale());
    auto cams = Camera::AllCameras();
    // Black under everything, unless the first camera clears the whole screen itself.
    bool covered = !cams.empty() && cams[0]->clearFlags == CameraClearFlags::SolidColor &&
                   cams[0]->PixelRect().width >= float(W) && cams[0]->PixelRect().height >= float(H);
    if (!covered) {
        gl::View full;
        full.viewport = {0, 0, float(W), float(H)};
        gl::SetView(full);
        gl::ClearColor(Color::Black(), true);
    }
    auto light = SceneLight();
    for (auto& cam : cams) DrawCamera(*cam, renderers, light);
    Draw2D::PaintOverlay(W, H);
    gl::EndFrame();
    g_lastDrawCalls = gl::FrameStats().drawCalls;
    g_drawnFrame = App::Get().Frame();
    return true;
}

bool CurrentFrameDrawn() { return g_drawnFrame == App::Get().Frame() && gl::HasContext(); }

bool EnsureCurrentFrameDrawn() { return CurrentFrameDrawn() || DrawFrame(); }

int LastDrawCalls() { return g_lastDrawCalls; }

}  // namespace engine::RenderSystem
