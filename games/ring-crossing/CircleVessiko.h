// The ring: a closed line around the centre in the main colour.
#pragma once

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"

namespace Torvanel::Vessiko {

class GameManagerVessiko;

class CircleVessiko : public engine::Component {
public:
    // Half the drawn line width, and how far balls and dots sit inside the ring's radius.
    static constexpr float real_width = 0.1f;

    engine::Ref<GameManagerVessiko> gameManager;
    int segments = 100;
    engine::Ref<engine::LineRenderer> line;

    static void Describe(engine::TypeBuilder<CircleVessiko>& t);
    void EngineCreate() override;
    void EngineDisable() override;
    void EngineDestroy() override;

    // Draws the ring at `radius` in local space and follows the main colour from then on.
    void DOStart(float radius);
    void OnMainColorChanged(engine::Color c);
};

}  // namespace Torvanel::Vessiko
