// A ball of the ring cross: the scene's player or a hazard, built the same way. The root
// stays at the centre and turns about z; its body (`playerSprite`) sits at the ring's
// radius, so turning the root carries the body around the ring. The player leaps
// straight across the centre on a tap; a hazard slides in from outside, orbits at a
// speed set by its size and bumps outward whenever the player lands.
//
//   root (BallVessiko) -> playerSprite -> sprite `sr` + trigger collider + CollisionDetectionVessiko
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ring-crossing/InputTouchVessiko.h"

namespace Torvanel::Vessiko {

class GameManagerVessiko;
class SoundManagerVessiko;

class BallVessiko : public engine::Component {
public:
    bool is_hazard = false;
    // The player: during a leap and 0.05 s after it; a hazard: while it slides in or bumps.
    bool is_jumping = false;
    engine::Ref<engine::Object> playerSprite;  // the body, child of the root
    engine::Ref<engine::SpriteRenderer> sr;    // its sprite; the sprite's transform carries a hazard's size
    engine::Ref<GameManagerVessiko> gameManager;
    engine::Ref<SoundManagerVessiko> soundManager;

    static void Describe(engine::TypeBuilder<BallVessiko>& t);
    void EngineCreate() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    void EngineDumpState(engine::json& fields) const override;

    // Places the ball on the ring (the manager passes the ring radius and 0): a hazard
    // slides in from five times as far and then orbits; the player sits inside the line.
    void DOPosition(float x, float y);
    // Minus half the sprite's drawn width.
    float SpriteSize() const;
    // The orbit: one turn per orbit time (a hazard: times half its size), for ever.
    void DOStart();
    void ActivateTouchControl();
    void DesactivateTouchControl();
    void OnTouchDown(TouchDirection td);
    void OnPlayerJumpFinished();
    void OnMainColorChanged(engine::Color c);
    // The contact rule of the player; hazards ignore contacts.
    void DOOnContactEnter(engine::Ref<engine::Collider2D> other);
    float GetRotation() const;

private:
    void Unsubscribe();
};

// On the ball's collider: hands every trigger contact to its ball.
class CollisionDetectionVessiko : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<BallVessiko> myPlayer;

    static void Describe(engine::TypeBuilder<CollisionDetectionVessiko>& t);
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

}  // namespace Torvanel::Vessiko
