// The ball: a child of the ring's centre object, moved along its own axes on every
// physics step while the run plays. A touch of the paddle (a collider tagged "Player")
// sends it back by the return rule; once it is DeathRadius from the centre the run ends.
//
// Return rule, with r drawn from VariantRange and P the ball's world position:
//   A = unit(P.x, P.y - r), s = unit(0, r) (zero for r = 0),
//   D = unit(reflect(P - s, paddle up)),
//   velocity = (r + D.x * speed - A.x, r + D.y * speed - A.y).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics2d/ContactListener2D.h"

namespace Dunmerric {

class qv_GameManager;

class qv_Ball : public engine::Component, public engine::ContactListener2D {
public:
    // ---- scene data ----
    float DeathRadius = 5;
    engine::Vec2 VariantRange{-0.5f, 0.5f};
    engine::AssetRef<engine::AudioClip> BounceSound;
    engine::AssetRef<engine::Template> BounceParticles;  // may be absent

    // ---- state ----
    engine::Vec2 velocity{0, 0};  // units per second, along the ball's own axes
    engine::Ref<qv_GameManager> GameManager;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<engine::Animator> Anim;
    // Paddle colliders the ball overlaps: a paddle made of several colliders returns
    // the ball once per touch, not once per collider.
    int paddleContacts = 0;

    static void Describe(engine::TypeBuilder<qv_Ball>& t);
    void EngineCreate() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
    void EngineTriggerExit2D(engine::Ref<engine::Collider2D> other) override;
    void EngineDumpState(engine::json& out) const override;

    // Straight down at the manager's speed.
    void Init();
    // Back to the ring's centre.
    void ResetPosition();
    // The return off the paddle whose transform is given, with the shift r.
    void OnBounce(const engine::Transform& paddle);
    void Bounce(const engine::Transform& paddle, float r);

    // The velocity the return rule gives for a ball at `p` off a paddle facing `up`.
    static engine::Vec2 ReturnVelocity(engine::Vec2 p, engine::Vec2 up, float r, float speed);
    // Distance from the ring's centre (the parent's position; the origin without one).
    float DistanceFromCentre() const;
};

}  // namespace Dunmerric
