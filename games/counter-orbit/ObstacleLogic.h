// An obstacle on the ring: like a dot, a root at the centre turned to its slot's angle,
// its body on the ring's radius and its sprite on the inner or outer edge of the line.
// It slides in (from the centre or from far outside), pulses while it waits, and fades
// away when a dot of its colour collects it.
//
//   root (ObstacleLogic) -> obstacleSprite (body) -> sprite `sr` + trigger `_collider`
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "games/counter-orbit/Item.h"

namespace Torvanel::Kernwick {

class GameManager;

class ObstacleLogic : public engine::Component {
public:
    Item item;  // set by the creator before Init
    engine::AssetRef<engine::Template> particleTemplate_A, particleTemplate_B;  // the collect bursts
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Object> obstacleSprite;  // the body
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gameManager;
    std::shared_ptr<engine::Sprite> spriteUp, spriteDown;  // drawn outside and inside the line
    bool isVisible = false;
    engine::Vec3 defaultPosition{0};
    engine::AssetRef<engine::Template> particle;
    engine::Vec3 spritepos{0};  // the sprite's world position once placed

    static void Describe(engine::TypeBuilder<ObstacleLogic>& t);
    void EngineCreate() override;
    void EngineDumpState(engine::json& fields) const override;

    // Half the ring's line width minus half the sprite's drawn width.
    float jumpWidth() const;
    // Colours the sprite, places the obstacle on its slot and slides it in.
    void Init();
    // The sprite takes its type's colour (at full alpha).
    void SetColor();
    // Collected: a burst, 3 points, and gone once faded.
    void DOCollect();
};

}  // namespace Torvanel::Kernwick
