// TrailRenderer: a fading strip behind a moving object. The object's world position
// is sampled once per frame (after the late updates); points older than `time`
// scaled seconds drop off. Width and colour go from start (at the object) to end
// (the oldest point). Its material's "_TintColor" (particle shaders) or "_Color"
// tints it.
//
//   trail->Clear();            // after teleporting a pooled object
//   trail->time = 0.3f;
#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5;
    float startWidth = 1, endWidth = 0;
    Color startColor = Color::White(), endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    static void Describe(TypeBuilder<TrailRenderer>& t);
    void Clear();
    int PositionCount() const { return int(points_.size()); }

    Bounds WorldBounds() const override;
    void CollectDraws(RenderQueue& queue, const Camera& camera) override;
    void EngineEnable() override;
    void EngineDumpState(json& fields) const override;

    // Frame step 12, before visibility: samples every shown trail.
    static void UpdateAll();

private:
    void Sample();
    struct Point {
        Vec3 position;
        double born;
    };
    std::deque<Point> points_;
};

}  // namespace engine
