// LineRenderer: a strip through a list of points, in world space or in the object's
// local space, with widths and colours from start to end, facing the camera. Closed
// loops repeat their first point at the end.
//
//   auto l = obj->AddComponent<LineRenderer>();
//   l->SetPositionCount(2);
//   l->SetPosition(0, {0, 0, 0});
//   l->SetPosition(1, {1, 2, 0});
//   l->startWidth = l->endWidth = 0.05f;
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;

    static void Describe(TypeBuilder<LineRenderer>& t);
    int PositionCount() const { return int(positions.size()); }
    void SetPositionCount(int n);
    // Bounds-checked: throws std::out_of_range.
    void SetPosition(int index, const Vec3& p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(const Color& start, const Color& end) { startColor = start, endColor = end; }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void CollectDraws(RenderQueue& queue, const Camera& camera) override;
    void EngineDumpState(json& fields) const override;
};

}  // namespace engine
