/*
 * Moves the ball by a fixed displacement per physics step and reacts to the tags of the triggers
 * it enters. Key presses in the frame update just choose the direction held in `moving`; the
 * physics step applies it. Both act only while Running holds, that is, after DelayAndFall has
 * released the ball and while the manager's state is Playing. Contacts pass their results on to
 * the manager, the turn counter and the path generator.
 */
#include "games/turn-path/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "games/turn-path/CreatePlatform.h"
#include "games/turn-path/GameManagerFendry.h"
#include "games/turn-path/GlobalValueFendry.h"
#include "games/turn-path/SoundManagerFendry.h"

namespace turn_path {

using namespace engine;

void PlayerController::Describe(TypeBuilder<PlayerController>& t) {
    t.Field("speed", &PlayerController::speed);
    t.Field("soundTurn", &PlayerController::soundTurn);
    t.Field("soundHitWall", &PlayerController::soundHitWall);
    t.Field("soundCorrectTurn", &PlayerController::soundCorrectTurn);
    t.Field("soundCollectPoint", &PlayerController::soundCollectPoint);
    t.Field("soundFinish", &PlayerController::soundFinish);
    t.Field("randomColor", &PlayerController::randomColor);
    t.Field("pointFx", &PlayerController::pointFx);
    t.Field("finishFx", &PlayerController::finishFx);
    t.Field("moving", &PlayerController::moving);
    t.Field("moveHorizontal", &PlayerController::moveHorizontal);
    t.Field("allowMoving", &PlayerController::allowMoving);
    t.Field("allowCreatePath", &PlayerController::allowCreatePath);
    t.Method("DelayAndFall", &PlayerController::DelayAndFall);
}

void PlayerController::EngineStart() {
    // Converts units per second to units per physics step, once: a speed of 10 with a 0.02 s step
    // becomes 0.2, so later moves need no time factor.
    speed *= Time::FixedDeltaTime();
    moving = {-speed, 0, speed};
    rend = object().GetComponent<Renderer>();
    body = object().GetComponent<Body3D>();
    // Kinematic until DelayAndFall ends, so that gravity does not pull the ball down during the
    // freeze.
    if (body) body->SetKinematic(true);
    StartRoutine(this, DelayAndFall(kFreezeSeconds), "DelayAndFall");
}

Routine PlayerController::DelayAndFall(float time) {
    co_await WaitSeconds(time);
    allowMoving = true;
    if (body) body->SetKinematic(false);
}

bool PlayerController::Running() const {
    return allowMoving && GameManagerFendry::CurrentState() == GameManagerFendry::GameState::Playing;
}

void PlayerController::EngineUpdate() {
    if (!Running() || !Input::AnyKeyDown()) return;
    SoundManagerFendry::PlaySfx(soundTurn);
    allowCreatePath = true;
    if (moveHorizontal) {
        moveHorizontal = false;
        // The z part is set positive again, so a press after a bounce sends the ball forwards:
        // {0.2, 0, -0.2} becomes {0.2, 0, 0.2}.
        moving = {speed, 0, speed};
    } else {
        moveHorizontal = true;
        moving = {-speed, 0, speed};
    }
}

void PlayerController::EnginePhysicsStep() {
    if (Running()) transform().Translate(moving, Space::Self);
}

void PlayerController::EngineTriggerEnter(Ref<Collider3D> other) {
    if (!other) return;
    Ref<Object> hit(&other->object());
    if (hit->CompareTag(kFinish)) {
        if (GameManagerFendry::instance) GameManagerFendry::instance->GameOver();
    } else if (hit->CompareTag(kCorrectTurn)) {
        SoundManagerFendry::PlaySfx(soundCorrectTurn, 0.75f);
        Destroy(hit);
        GlobalValueFendry::levelPlayingPathLeft = SaturatingAdd(GlobalValueFendry::levelPlayingPathLeft, -1);
    } else if (hit->CompareTag(kPoint)) {
        SoundManagerFendry::PlaySfx(soundCollectPoint);
        // Without colours to draw from the ball keeps its own.
        if (!randomColor.empty() && rend)
            if (const auto& m = rend->material())
                m->SetColor(randomColor[size_t(RandomInt(0, int(randomColor.size())))]);
        if (pointFx) Instantiate(*pointFx, hit->transform().Position(), Quat(1, 0, 0, 0));
        Destroy(hit);
    } else if (hit->CompareTag(kDoor)) {
        SoundManagerFendry::PlaySfx(soundFinish);
        // The reload routine is started on the manager, so switching the ball off below does not
        // stop it.
        if (GameManagerFendry::instance) GameManagerFendry::instance->GameSuccess();
        if (finishFx) Instantiate(*finishFx, hit->transform().Position(), Quat(1, 0, 0, 0));
        object().SetActive(false);
    } else if (hit->CompareTag(kWall)) {
        SoundManagerFendry::PlaySfx(soundHitWall, 0.45f);
        if (auto tile = hit->Parent()) tile->SendMessage("HitWall");
        // Only the first wall hit after a press, or after the start, calls CreateWall; further
        // bounces without a press just reverse the ball.
        if (allowCreatePath) {
            if (CreatePlatform::instance) CreatePlatform::instance->CreateWall();
            allowCreatePath = false;
        }
        moving = -moving;
    }
}

}  // namespace turn_path
