/*
 * Drives one runner from its start point to its single end. Input is read in the frame update,
 * while the horizontal movement and the ground test run in the physics step; the body handles the
 * vertical motion. A trap contact reports to the manager, and a finish contact raises the score
 * and messages the floor. Both set a flag first, and Done then turns away later contacts.
 */
#include "games/lane-jumper/PlayerControllerBrastow.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "games/lane-jumper/GameManagerBrastow.h"
#include "games/lane-jumper/SoundManagerBrastow.h"

namespace lane_jumper {

using namespace engine;

void PlayerControllerBrastow::Describe(TypeBuilder<PlayerControllerBrastow>& t) {
    t.Field("jumpForce", &PlayerControllerBrastow::jumpForce);
    t.Field("gravityNormal", &PlayerControllerBrastow::gravityNormal);
    t.Field("gravityJump", &PlayerControllerBrastow::gravityJump);
    t.Field("layerGround", &PlayerControllerBrastow::layerGround);
    t.Field("ExplosionFx", &PlayerControllerBrastow::ExplosionFx).Required();
    t.Field("jumpSound", &PlayerControllerBrastow::jumpSound).Required();
    t.Field("failSound", &PlayerControllerBrastow::failSound).Required();
    t.Field("scoreSound", &PlayerControllerBrastow::scoreSound).Required();
    t.Field("speedRun", &PlayerControllerBrastow::speedRun);
    t.Field("fail", &PlayerControllerBrastow::fail);
    t.Field("isGrounded", &PlayerControllerBrastow::isGrounded);
    t.Field("passed", &PlayerControllerBrastow::passed);
}

void PlayerControllerBrastow::EngineStart() {
    const Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y, kStartZ});
    rig = object().GetComponent<Body2D>();
    // Read once, so a later raise affects new runners but not this one.
    speedRun = GameManagerBrastow::Speed();
    // Starting at x = 4.7 with speed 5 gives -5, which runs left; a start at -4.7 keeps +5 and
    // runs right.
    if (p.x > 0) speedRun = -speedRun;
}

void PlayerControllerBrastow::EngineUpdate() {
    if (fail) return;
    if (Input::GetMouseButtonDown(0) && isGrounded) {
        SoundManagerBrastow::PlaySfx(jumpSound);
        if (rig) {
            // Cancels any leftover motion, so that each jump starts from rest and the same force
            // gives the same lift.
            rig->SetVelocity({0, 0});
            rig->SetGravityScale(gravityJump);
            rig->AddForce({0, jumpForce});
        }
    }
    // Not tied to the ground test: a release in mid-air must end the light gravity, or the runner
    // would keep floating.
    if (Input::GetMouseButtonUp(0) && rig) rig->SetGravityScale(gravityNormal);
}

void PlayerControllerBrastow::EnginePhysicsStep() {
    if (!fail) transform().Translate({speedRun * Time::FixedDeltaTime(), 0, 0}, Space::World);
    const Vec3 p = transform().Position();
    // Tested after the move, at the new position. The 0.1 circle swept 0.5 down finds ground up to
    // about 0.6 below the centre, and the result decides whether the next press jumps.
    isGrounded = bool(Physics2D::CircleCast({p.x, p.y}, kGroundRadius, {0, -1}, kGroundDistance, layerGround));
}

void PlayerControllerBrastow::EngineCollisionEnter2D(const Collision2D& collision) {
    // One end per runner: a second contact in the same step, or one after the finish,
    // would pay the wallet again or end a run that has moved on.
    if (Done() || !collision.object || !collision.object->CompareTag("Trap")) return;
    fail = true;
    SoundManagerBrastow::PlaySfx(failSound);
    if (auto gm = GameManagerBrastow::instance) gm->GameOver();
    if (ExplosionFx) Instantiate(*ExplosionFx, transform().Position(), Quat(1, 0, 0, 0));
    Destroy(Ref<Object>(&object()));
}

void PlayerControllerBrastow::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (Done() || !other || !other->object().CompareTag("Finish")) return;
    passed = true;
    SoundManagerBrastow::PlaySfx(scoreSound);
    // Must come before "Pass": the next crossing reads the score to choose its traps and fill its
    // label.
    GameManagerBrastow::SetScore(SaturatingAdd(GameManagerBrastow::Score(), 1));
    Ref<Object> finish(&other->object());
    finish->SendMessage("Pass");
    Destroy(Ref<Object>(&object()));
}

// An object without a particle system is removed at the first check.
void ParticleAutoDestroy::EngineLateUpdate() {
    auto ps = object().GetComponent<ParticleSystem>();
    if (!ps || !ps->IsAlive()) Destroy(Ref<Object>(&object()));
}

}  // namespace lane_jumper
