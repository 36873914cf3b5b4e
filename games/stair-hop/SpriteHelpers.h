// Small components that tint, fit and turn the scene's sprites.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

// Tints a sprite with the camera's background colour on every frame (through 8 bits a
// channel). A material on the sprite darkens or lightens that colour.
class UpdateSpriteColor : public ComponentHelper {
public:
    engine::Ref<engine::SpriteRenderer> image;
    static void Describe(engine::TypeBuilder<UpdateSpriteColor>& t);
    void EngineStart() override;
    engine::Routine Follow();
};

// Stretches its sprite over the main camera's view when the scene starts.
class ResizeBackgroundSize : public engine::Component {
public:
    void EngineStart() override;
};

// Scales the player's sprite and shadow to unit width (when asked).
class FixeSpritePlayerSize : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> shadow;
    static void Describe(engine::TypeBuilder<FixeSpritePlayerSize>& t);
    void FixSize();
};

// Keeps its object at the player's rotation.
class RotateShadow : public engine::Component {
public:
    engine::Ref<engine::Object> playerTransform;
    static void Describe(engine::TypeBuilder<RotateShadow>& t);
    void EngineUpdate() override;
};

}  // namespace Torvanel::Plimsor
