// One dot of the ring shooter, on the ring or in the shot queue (every dot comes from
// the same template). A queued dot is a dynamic body without a live collider; a shot
// switches its collider on and pushes it straight up; a ring dot is kinematic.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace ring_shooter {

class GameManagerJx;

class DotManagerJx : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<engine::SpriteRenderer> DotSprite;
    bool isOnCircle = false;
    bool isMoving = false;  // true once shot
    engine::Ref<GameManagerJx> GameManager;
    engine::Ref<engine::Body2D> rigid;
    engine::Ref<engine::Collider2D> collide;

    static constexpr float kShotImpulse = 50;

    static void Describe(engine::TypeBuilder<DotManagerJx>& t);
    void EngineCreate() override;
    void EngineDumpState(engine::json& fields) const override;

    // Back to a queued dot: not moving, the theme's dark colour, z -0.1, no routines,
    // a dynamic body at rest, collider off.
    void Reset();
    // Collider on and an upward impulse.
    void Shoot();
    // Becomes a ring dot: collider on, z 0, kinematic body.
    void ActivateTrail();
    // Touching anything but the target loses the level (once).
    void GameOverLogic(engine::Ref<engine::Object> obj);
    void OnSpawned();
    void OnDespawned();
    void Replace();

    void EngineCollisionEnter2D(const engine::Collision2D& collision) override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

private:
    void Touched(engine::Ref<engine::Object> other);
    void SetZ(float z);
};

}  // namespace ring_shooter
