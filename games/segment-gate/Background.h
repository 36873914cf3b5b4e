// The play square of the gate flapper: a sprite scaled to the narrower side of the
// camera's view, the parent of every sliding bar, and an overlay that blinks through the
// game's colours (at a low alpha) every 0.16 s.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvanel::Drumbeck {

class Background : public engine::Component {
public:
    std::vector<engine::Color> colors;  // a copy of the manager's, made at creation
    engine::Ref<engine::SpriteRenderer> srToBlink;
    engine::Color originalColor = engine::Color::White();
    float alpha = 0.1f;

    static void Describe(engine::TypeBuilder<Background>& t);
    void EngineCreate() override;
    void EngineStart() override;

    // Scale (m, m, 0), m the smaller of the camera's width and height.
    void SetSize();
    // To a random colour of the game and back, 0.08 s each, for ever.
    void DOBlink();
};

}  // namespace Torvanel::Drumbeck
