/*
 * Turns a list of points into a ribbon, built anew at each CollectDraws call. The points are
 * brought to world space, given a width and a tinted colour by their distance along the line, and
 * handed to SubmitRibbon. useWorldSpace decides how both the drawing and the bounds read the
 * points, so the two must stay in step.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Ribbon.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("loop", &LineRenderer::loop);
}

// Points that remain keep their values, new ones start at the origin, and a negative count empties
// the list.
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
    // Pads by half the larger width on every axis, as the ribbon turns with the camera: widths 1
    // and 0.5 add 0.5.
    b.extents += Vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

Bounds LineRenderer::WorldBounds() const {
    // World-space points must not go through the object's transform again.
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
        // The fraction follows distance, not index: points at x = 0, 1 and 4 get 0, 0.25 and 1. If
        // all points coincide, the index is used to avoid dividing by zero; the early return
        // ensures at least two points.
        float t = total > 0 ? run / total : float(i) / float(positions.size() - 1);
        Vec3 p = useWorldSpace ? positions[i] : Vec3(w * Vec4(positions[i], 1));
        pts.push_back({p, LerpUnclamped(startWidth, endWidth, t), Lerp(startColor, endColor, t) * tint});
    }
    SubmitRibbon(q, *this, m, pts, loop);
}

void LineRenderer::EngineDumpState(json& f) const {
    Renderer::EngineDumpState(f);
    f["positionCount"] = int(positions.size());
}

}  // namespace engine
