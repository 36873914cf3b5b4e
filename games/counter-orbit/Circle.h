// The ring: a thick closed line around the centre, in the manager's ring colour. The two
// dots and the obstacles ride along its inner and outer edges.
#pragma once

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"

namespace Torvanel::Kernwick {

class GameManager;

class Circle : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    int segments = 200;
    engine::Ref<engine::LineRenderer> line;
    float radius = 0;   // set by the manager before DOStart
    float width = 1.2f; // the drawn line width

    static void Describe(engine::TypeBuilder<Circle>& t);
    void EngineCreate() override;
    void EngineDumpState(engine::json& fields) const override;

    // Lays the line out at `radius` (segments + 2 points from 20 degrees, the last two
    // repeating the first two) in local space, coloured and `width` wide.
    void DOStart();
    void CreatePoints();
    void SetRadius(float r) { radius = r; }
    float GetRadius() const { return radius; }
    float GetWidth() const { return width; }
};

}  // namespace Torvanel::Kernwick
