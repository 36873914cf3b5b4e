// SpriteRenderer: draws a sprite as a flat quad in the object's x-y plane, tinted by
// its colour (with alpha) and by an optional shared material's colour. Sprites are
// transparent: they draw by sorting order, then back to front, then in creation order.
//
//   auto sr = obj->AddComponent<SpriteRenderer>();
//   sr->sprite = LoadSprite("Sprites/Dot");
//   sr->color = Color(1, 0, 0, 0.5f);
//   float width = sr->WorldBounds().Size().x;
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;

    static void Describe(TypeBuilder<SpriteRenderer>& t);
    // The sprite's own bounds, unscaled (local space; empty without a sprite).
    Bounds LocalBounds() const override;
    void CollectDraws(RenderQueue& queue, const Camera& camera) override;
    void EngineDumpState(json& fields) const override;
};

}  // namespace engine
