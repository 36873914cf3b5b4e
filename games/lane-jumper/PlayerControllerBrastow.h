// The runner of a crossing: a dynamic 2D body that runs along its floor at the game's
// speed of the moment it starts, towards the other end. A press while it stands on the
// ground jumps (an upward force, with the light gravity while the press is held); the
// release brings the normal gravity back. A trap ends the run in an explosion; the far
// end's "Finish" trigger scores and passes the crossing to the floor.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"

namespace lane_jumper {

class PlayerControllerBrastow : public engine::Component, public engine::ContactListener2D {
public:
    static constexpr float kStartZ = -0.1f;
    static constexpr float kGroundRadius = 0.1f;
    static constexpr float kGroundDistance = 0.5f;

    // ---- scene data ----
    float jumpForce = 300;
    float gravityNormal = 2;
    float gravityJump = 0.3f;
    int layerGround = 0;  // layer mask of the floors' ground
    engine::AssetRef<engine::Template> ExplosionFx;
    engine::AssetRef<engine::AudioClip> jumpSound, failSound, scoreSound;

    // ---- run state ----
    float speedRun = 1;  // replaced when it starts
    engine::Ref<engine::Body2D> rig;
    bool fail = false;
    bool isGrounded = false;
    bool passed = false;  // reached the finish: nothing more happens to it

    static void Describe(engine::TypeBuilder<PlayerControllerBrastow>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;
    void EngineCollisionEnter2D(const engine::Collision2D& collision) override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

private:
    bool Done() const { return fail || passed; }
};

// Removes an effect's object once its particles are all gone.
class ParticleAutoDestroy : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParticleAutoDestroy>& t) { (void)t; }
    void EngineLateUpdate() override;
};

}  // namespace lane_jumper
