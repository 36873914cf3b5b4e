/*
 * Builds a fading strip from a queue of timed positions, oldest at the front. Each UpdateAll call
 * runs Sample on the shown trails, which drops expired points and then perhaps adds one.
 * CollectDraws later walks the queue backwards from the object's current position and hands the
 * result to SubmitRibbon. Both read Time::SceneTime, so ages and expiry share one clock.
 */
#include "engine/render/TrailRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/render/RenderQueue.h"
#include "engine/render/Ribbon.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
    t.Field("time", &TrailRenderer::time);
    t.Field("startWidth", &TrailRenderer::startWidth);
    t.Field("endWidth", &TrailRenderer::endWidth);
    t.Field("startColor", &TrailRenderer::startColor);
    t.Field("endColor", &TrailRenderer::endColor);
    t.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    t.Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::EngineEnable() {
    Renderer::EngineEnable();
}

void TrailRenderer::Sample() {
    double now = Time::SceneTime();
    while (!points_.empty() && now - points_.front().born > double(time)) points_.pop_front();
    // Expiry has already run above, so a trail that stops emitting still shortens and fades out.
    if (!emitting) return;
    Vec3 p = transform().Position();
    if (points_.empty() || glm::length(p - points_.back().position) >= minVertexDistance) points_.push_back({p, now});
    // Caps the queue at 4096 points by giving up the oldest.
    if (points_.size() > 4096) points_.pop_front();
}

void TrailRenderer::UpdateAll() {
    for (auto& r : Renderer::AllShown())
        if (auto* t = dynamic_cast<TrailRenderer*>(r.Get())) t->Sample();
}

Bounds TrailRenderer::WorldBounds() const {
    Vec3 head = transform().Position();
    Bounds b{head, Vec3(0)};
    for (auto& p : points_) b.Encapsulate(p.position);
    // Half the wider end covers the strip's reach to either side of its centre line.
    b.extents += Vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

void TrailRenderer::CollectDraws(RenderQueue& q, const Camera&) {
    // A time of zero or less must leave here, since ages are divided by it below.
    if (points_.empty() || time <= 0) return;
    const Material* m = CurrentMaterial().get();
    Color tint = MaterialTint(m);
    double now = Time::SceneTime();
    std::vector<RibbonPoint> pts;
    // Newest (the object) first.
    Vec3 head = transform().Position();
    pts.push_back({head, startWidth, startColor * tint});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // The newest sample often coincides with the object, and a zero-length segment has no
        // direction.
        if (glm::length(it->position - pts.back().position) < 1e-6f) continue;
        // With time 5, a point 2 seconds old gets age 0.4, so widths 1 to 0 give 0.6.
        float age = Clamp01(float((now - it->born) / double(time)));
        pts.push_back({it->position, LerpUnclamped(startWidth, endWidth, age), Lerp(startColor, endColor, age) * tint});
    }
    SubmitRibbon(q, *this, m, pts, false);
}

void TrailRenderer::EngineDumpState(json& f) const {
    Renderer::EngineDumpState(f);
    f["positionCount"] = int(points_.size());
}

}  // namespace engine
