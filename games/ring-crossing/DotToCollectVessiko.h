// A dot on the ring. The root stays at the centre and turns to the dot's angle; its body
// (`obstacleSprite`) slides out from the centre to the ring, then the collider comes on
// and the sprite pulses. Collected, it flies off to the right and fades away.
//
//   root (DotToCollectVessiko) -> obstacleSprite -> sprite `sr` (the shared dot material) + trigger collider
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvanel::Vessiko {

class GameManagerVessiko;

class DotToCollectVessiko : public engine::Component {
public:
    bool isItem = true;  // collected on contact; false: the contact ends the run
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Object> obstacleSprite;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManagerVessiko> gameManager;
    engine::Vec3 defaultPosition{0};
    engine::Vec3 spritepos{0};

    static void Describe(engine::TypeBuilder<DotToCollectVessiko>& t);
    void EngineCreate() override;

    // Puts the dot at `rotation` degrees on the ring and slides it out.
    void Init(float rotation);
    float SpriteSize() const;
    void DOCollect();
    void OnDotColorChanged(engine::Color c);

private:
    void SetCollider(bool on);
};

}  // namespace Torvanel::Vessiko
