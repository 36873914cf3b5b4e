/*
 * Places one obstacle on the ring, slides it in, and fades it out once collected. The creator
 * fills in item before calling Init, which takes side, angle and colour from it and the radius
 * from the manager; until then the sprite stays hidden. DOCollect scores through the manager and
 * destroys the object when the fade ends.
 */
#include "games/counter-orbit/ObstacleLogic.h"
#include "engine/core/DumpFields.h"
#include "engine/tween/Tween.h"
#include "games/counter-orbit/Circle.h"
#include "games/counter-orbit/GameManager.h"

namespace Torvanel::Kernwick {

using namespace engine;

void ObstacleLogic::Describe(TypeBuilder<ObstacleLogic>& t) {
    t.Field("particleTemplate_A", &ObstacleLogic::particleTemplate_A).Required();
    t.Field("particleTemplate_B", &ObstacleLogic::particleTemplate_B).Required();
    t.Field("_collider", &ObstacleLogic::_collider).Required();
    t.Field("obstacleSprite", &ObstacleLogic::obstacleSprite).Required();
    t.Field("sr", &ObstacleLogic::sr).Required();
    t.Field("spriteUp", &ObstacleLogic::spriteUp).Required();
    t.Field("spriteDown", &ObstacleLogic::spriteDown).Required();
    t.Field("particle", &ObstacleLogic::particle);
    t.Method("Init", &ObstacleLogic::Init);
    t.Method("SetColor", &ObstacleLogic::SetColor);
    t.Method("DOCollect", &ObstacleLogic::DOCollect);
}

void ObstacleLogic::EngineCreate() {
    transform().SetPosition({0, 0, 0});
    gameManager = FindObjectOfType<GameManager>();
    if (obstacleSprite) obstacleSprite->SetActive(false);
    isVisible = false;
    if (sr) sr->color.a = 0;
}

// Offset from the middle of the line that brings the sprite's edge level with the line's edge:
// width 1.2 and a sprite 0.4 wide give 0.6 - 0.2 = 0.4. It uses the sprite's current scale, so
// Init measures before the pulse begins.
float ObstacleLogic::jumpWidth() const {
    if (!sr) return 0;
    auto circle = FindObjectOfType<Circle>();
    const float width = circle ? circle->GetWidth() : 1.2f;
    return 0.5f * width - 0.5f * sr->LocalBounds().Size().x * sr->transform().LocalScale().x;
}

// The pair rule calls this again after changing item.kqType, since the colour does not follow by
// itself.
void ObstacleLogic::SetColor() {
    if (!sr || !gameManager) return;
    sr->color = item.kqType == KqTYPE::B ? gameManager->playerColorB : gameManager->playerColorA;
}

void ObstacleLogic::Init() {
    SetColor();
    const float r = gameManager ? gameManager->radiusBorder : 0;
    defaultPosition = {r, 0, 2};
    if (!obstacleSprite || !sr) return;
    obstacleSprite->transform().SetPosition(defaultPosition);
    const float w = jumpWidth();
    if (item.isDown) {
        sr->transform().SetLocalPosition({-w, 0, 0});
        sr->transform().SetLocalEulerAngles({0, 0, 270});
        sr->sprite = spriteDown;
    } else {
        sr->transform().SetLocalPosition({w, 0, 0});
        sr->transform().SetLocalEulerAngles({0, 0, -270});
        sr->sprite = spriteUp;
    }
    // The sprite was set at angle 0, so turning the root about the origin carries it to its slot:
    // (1.5, 0) turned by 90 degrees becomes (0, 1.5).
    transform().SetEulerAngles({0, 0, float(item.rotation)});
    // Taken after the turn and before the slide, so the pair rule compares resting places rather
    // than moving sprites.
    spritepos = sr->transform().Position();
    obstacleSprite->SetActive(true);

    // In from the centre (inside) or from far outside (outside), then a slow pulse.
    const Vec3 q = obstacleSprite->transform().LocalPosition();
    if (item.isDown) obstacleSprite->transform().SetPosition({0, 0, q.z});
    else obstacleSprite->transform().SetLocalPosition({q.x + 10, q.y, q.z});
    const float slide = gameManager ? gameManager->timeAnimItemIn : 0.3f;
    Ref<ObstacleLogic> self(this);
    Tweens::LocalMove(obstacleSprite, q, slide).SetLink(this).OnComplete([self] {
        if (!self || !self->sr) return;
        Tweens::Scale(self->sr->object(), 0.9f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetLink(self.Get());
    });
}

void ObstacleLogic::DOCollect() {
    const auto& burst = item.kqType == KqTYPE::B ? particleTemplate_B : particleTemplate_A;
    if (burst && sr) Instantiate(*burst, sr->transform().Position(), Quat(1, 0, 0, 0));
    // Off before the 0.2 s fade, so the vanishing obstacle's collider cannot be hit a second time.
    if (_collider) _collider->SetEnabled(false);
    if (gameManager) gameManager->Add1Point();
    if (!sr) return;
    Ref<SpriteRenderer> sprite = sr;
    Ref<Object> self(&object());
    Tweens::To(
        sprite, [sprite] { return sprite ? sprite->color.a : 0.0f; },
        [sprite](const float& a) {
            if (sprite) sprite->color.a = a;
        },
        0.0f, 0.2f)
        .SetLink(this)
        .OnComplete([self] { Destroy(self); });
}

void ObstacleLogic::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["kqType"] = Name(item.kqType);
    fields["isDown"] = item.isDown;
    fields["rotation"] = item.rotation;
}

}  // namespace Torvanel::Kernwick
