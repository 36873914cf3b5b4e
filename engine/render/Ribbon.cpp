/*
 * Turns a list of points into a textured triangle strip that faces the camera, then queues it.
 * SubmitRibbon passes the queue's camera to BuildRibbon, which works in three passes: a sideways
 * direction for each segment, a half-width offset for each point, then six vertices per segment.
 * Neighbouring segments share the offset at their joint, so the strip has no gaps there.
 */
#include "engine/render/Ribbon.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace engine {

void BuildRibbon(const std::vector<RibbonPoint>& pts, bool loop, bool ortho, const Vec3& camPos, const Vec3& viewDir,
                 std::vector<Vertex2D>& out) {
    const size_t n = pts.size();
    if (n < 2) return;
    // A strip whose last point repeats its first is a closed loop: mitred at the seam too.
    if (!loop && n > 3 && glm::distance(pts.front().position, pts.back().position) < 1e-5f) {
        // Dropping the repeated point avoids a zero-length segment; passing loop as true keeps the
        // recursion one level deep, and n > 3 leaves at least three points.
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
            // In a loop, point 0 wraps back to the last segment; in an open strip only inner
            // points get here.
            Vec3 a = segSide[(i + segs - 1) % segs], b = segSide[i % segs];
            Vec3 m = a + b;
            float ml = glm::length(m);
            // A path folding straight back has opposite sides that cancel, leaving no direction to
            // normalise.
            if (ml < 1e-6f) s = b;
            else {
                m /= ml;
                // Dividing by the cosine of the half angle keeps the width through the bend: a
                // right-angle turn gives 1 / 0.707 = 1.41. The floor of 0.35 caps the stretch at
                // about 2.86.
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

void SubmitRibbon(RenderQueue& q, const Renderer& r, const Material* m, const std::vector<RibbonPoint>& pts,
                  bool loop) {
    std::vector<Vertex2D> v;
    BuildRibbon(pts, loop, q.orthographic, q.cameraPos, q.cameraForward, v);
    if (v.empty()) return;
    gl::BatchState s;
    s.texture = m && m->mainTexture ? m->mainTexture.get() : nullptr;
    s.blend = m && m->Blend() == gl::BlendMode::Additive ? gl::BlendMode::Additive : gl::BlendMode::Alpha;
    q.AddTriangles(s, v.data(), v.size(), m && m->renderQueue >= 0 ? m->renderQueue : 3000, r.sortingOrder,
                   q.DepthOf(r.WorldBounds().center), r.CreationOrder());
}

}  // namespace engine
