/*
 * Moves a dot from the centre to the ring, and away again once collected. Init starts the slide,
 * whose completion alone turns the collider on; DOCollect turns it off, scores through the game
 * manager and ends by destroying the root.
 */
#include "games/ring-crossing/DotToCollectVessiko.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/ring-crossing/CircleVessiko.h"
#include "games/ring-crossing/GameManagerVessiko.h"

namespace Torvanel::Vessiko {

using namespace engine;

void DotToCollectVessiko::Describe(TypeBuilder<DotToCollectVessiko>& t) {
    t.Field("isItem", &DotToCollectVessiko::isItem);
    t.Field("_collider", &DotToCollectVessiko::_collider).Required();
    t.Field("obstacleSprite", &DotToCollectVessiko::obstacleSprite).Required();
    t.Field("sr", &DotToCollectVessiko::sr).Required();
    t.Field("defaultPosition", &DotToCollectVessiko::defaultPosition);
    t.Field("spritepos", &DotToCollectVessiko::spritepos);
    t.Method("DOCollect", &DotToCollectVessiko::DOCollect);
}

void DotToCollectVessiko::SetCollider(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void DotToCollectVessiko::EngineCreate() {
    transform().SetPosition({0, 0, 0});
    gameManager = FindObjectOfType<GameManagerVessiko>();
    if (obstacleSprite) obstacleSprite->SetActive(true);
    SetCollider(false);
}

// Half the sprite's width measure, negated so that Init can use it as an inward offset.
float DotToCollectVessiko::SpriteSize() const {
    if (!sr) return 0;
    return -0.5f * sr->WorldBounds().Size().x * sr->transform().LocalScale().x;
}

void DotToCollectVessiko::Init(float rotation) {
    SetCollider(false);
    if (!obstacleSprite || !sr) return;
    const float r = gameManager ? gameManager->radiusBorder : 0;
    defaultPosition = {r, 0, 2};
    // The body is placed on the x axis before the root turns, so the turn carries it to its angle:
    // radius 1.5 and rotation 90 put it at (0, 1.5).
    obstacleSprite->transform().SetPosition(defaultPosition);
    sr->transform().SetLocalPosition({SpriteSize() - CircleVessiko::real_width, 0, 0});
    sr->transform().SetLocalRotation(Quat(1, 0, 0, 0));
    transform().SetEulerAngles({0, 0, rotation});
    spritepos = sr->transform().Position();

    // The ring position is kept as the slide's target before the body goes back to the centre. It
    // is local to the turned root, so the slide runs outward along the dot's own angle.
    const Vec3 q = obstacleSprite->transform().LocalPosition();
    obstacleSprite->transform().SetLocalPosition({0, 0, q.z});
    const float slide = gameManager ? gameManager->timeAnimItemInDotToCollect : 0.3f;
    Ref<DotToCollectVessiko> self(this);
    Tweens::LocalMove(obstacleSprite, q, slide).SetEase(Ease::Linear).SetLink(this).OnComplete([self] {
        if (!self) return;
        self->SetCollider(true);
        if (self->sr) Tweens::Scale(self->sr->object(), 0.9f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetLink(self);
    });
}

void DotToCollectVessiko::DOCollect() {
    // Off first, so that a further contact during the flight cannot count the same dot again.
    SetCollider(false);
    if (gameManager) gameManager->Add1Point();
    if (!obstacleSprite || !sr) return;

    Ref<Camera> cam = Camera::Main();
    const float s = cam ? cam->orthographicSize : 5;
    const Vec3 p = obstacleSprite->transform().Position();
    // Half the distance in seconds, on average two units per second: from (1.5, 0) to (5, 0) is
    // 3.5 units and takes 1.75 s.
    const float t = 0.5f * glm::length(Vec2(p.x, p.y) - Vec2(s, 0));

    Tweens::LocalMoveX(sr->object(), sr->transform().LocalPosition().x + 0.3f, 1)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad)
        .SetLink(this);
    Tweens::MoveX(obstacleSprite, s, t).SetLink(this);
    Tweens::MoveY(obstacleSprite, 0, t).SetLink(this);
    Ref<SpriteRenderer> sprite = sr;
    Ref<DotToCollectVessiko> self(this);
    // The fade lasts as long as the flight, so its end is the moment to destroy the root.
    Tweens::To(
        sprite, [sprite] { return sprite ? sprite->color.a : 0.0f; },
        [sprite](const float& a) {
            if (sprite) sprite->color.a = a;
        },
        0.0f, t)
        .SetLink(this)
        .OnComplete([self] {
            if (self) Destroy(Ref<Object>(&self->object()));
        });
}

void DotToCollectVessiko::OnDotColorChanged(Color c) {
    if (sr) sr->color = c;
}

}  // namespace Torvanel::Vessiko
