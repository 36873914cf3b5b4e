#include "engine/render/LineRenderer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Ribbon.h"

namespace engine {

void BuildRibbon(const std::vector<RibbonPoint>& pts, bool loop, bool ortho, const Vec3& camPos, const Vec3& viewDir,
                 std::vector<Vertex2D>& out) {
    const size_t n = pts.size();
    if (n < 2) return;
    // A strip whose last point repeats its first is a closed loop: mitred at the seam too.
    if (!loop && n > 3 && glm::distance(pts.front().position, pts.back().position) < 1e-5f) {
        std::vector<RibbonPoint> closed(pts.begin(), pts.end() - 1);
        BuildRibbon(closed, true, ortho, camPos, viewDir, out);
        return;
    }
    auto side = [&](const Vec3& a, const Vec3& b) {
        Vec3 t = b - a;
        Vec3 view = ortho ? viewDir : (a + b) * 0.5f - camPos;
        Vec3 s = glm::cross(t, view);
        float len = glm::length(s);
        if (len < 1e-12f) {
            // Segment along the view: any perpendicular.
            s = glm::cross(t, Vec3(0, 1, 0));
            len = glm::length(s);
            if (len < 1e-12f) return Vec3(1, 0, 0);
        }
        return s / len;
    };
    const size_t segs = loop ? n : n - 1;
    std::vector<Vec3> segSide(segs);
    for (size_t i = 0; i < segs; ++i) segSide[i] = side(pts[i].position, pts[(i + 1) % n].position);
    std::vector<Vec3> offs(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
        Vec3 s;
        if (hasPrev && hasNext) {
            Vec3 a = segSide[(i + segs - 1) % segs], b = segSide[i % segs];
            Vec3 m = a + b;
            float ml = glm::length(m);
            if (ml < 1e-6f) s = b;
            else {
                m /= ml;
                s = m / std::max(0.35f, glm::dot(m, b));
            }
        } else {
            s = hasNext ? segSide[i] : segSide[i - 1];
        }
        offs[i] = s * (pts[i].width * 0.5f);
    }
    out.reserve(out.size() + segs * 6);
    for (size_t i = 0; i < segs; ++i) {
        const RibbonPoint &a = pts[i], &b = pts[(i + 1) % n];
        Vec3 oa = offs[i], ob = offs[(i + 1) % n];
        Vertex2D a0{a.position + oa, {0, 1}, a.color}, a1{a.position - oa, {0, 0}, a.color};
        Vertex2D b0{b.position + ob, {1, 1}, b.color}, b1{b.position - ob, {1, 0}, b.color};
        out.insert(out.end(), {a0, b0, b1, b1, a1, a0});
    }
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPositionCount(int n) { positions.resize(size_t(std::max(0, n)), Vec3(0)); }

void LineRenderer::SetPosition(int i, const Vec3& p) {
    if (i < 0 || size_t(i) >= positions.size())
        throw std::out_of_range("line position " + std::to_string(i) + " out of range (" +
                                std::to_string(positions.size()) + " points)");
    positions[size_t(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || size_t(i) >= positions.size())
        throw std::out_of_range("line position " + std::to_string(i) + " out of range (" +
                                std::to_string(positions.size()) + " points)");
    return positions[size_t(i)];
}

Bounds LineRenderer::LocalBounds() const {
    if (positions.empty()) return {};
    Bounds b{positions[0], Vec3(0)};
    for (auto& p : positions) b.Encapsulate(p);
    b.extents += Vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

Bounds LineRenderer::WorldBounds() const {
    if (!useWorldSpace) return Renderer::WorldBounds();
    return LocalBounds();
}

void LineRenderer::CollectDraws(RenderQueue& q, const Camera&) {
    if (positions.size() < 2) return;
    const Material* m = CurrentMaterial().get();
    Color tint = MaterialTint(m);
    const Mat4& w = transform().LocalToWorld();
    std::vector<RibbonPoint> pts;
    pts.reserve(positions.size());
    float total = 0;
    for (size_t i = 1; i < positions.size(); ++i) total += glm::length(positions[i] - positions[i - 1]);
    float run = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) run += glm::length(positions[i] - positions[i - 1]);
        float t = total > 0 ? run / total : float(i) / float(positions.size() - 1);
        Vec3 p = useWorldSpace ? positions[i] : Vec3(w * Vec4(positions[i], 1));
        pts.push_back({p, LerpUnclamped(startWidth, endWidth, t), Lerp(startColor, endColor, t) * tint});
    }
    std::vector<Vertex2D> v;
    BuildRibbon(pts, loop, q.orthographic, q.cameraPos, q.cameraForward, v);
    if (v.empty()) return;
    gl::BatchState s;
    s.texture = m && m->mainTexture ? m->mainTexture.get() : nullptr;
    s.blend = m && m->Blend() == gl::BlendMode::Additive ? gl::BlendMode::Additive : gl::BlendMode::Alpha;
    q.AddTriangles(s, v.data(), v.size(), m && m->renderQueue >= 0 ? m->renderQueue : 3000, sortingOrder,
                   q.DepthOf(WorldBounds().center), CreationOrder());
}

void LineRenderer::EngineDumpState(json& f) const {
    Renderer::EngineDumpState(f);
    f["positionCount"] = int(positions.size());
}

}  // namespace engine
