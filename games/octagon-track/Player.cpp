/*
 * Drives the ball from touch events, through turn and hop routines, to a landing or a fall. Move
 * starts Turn, which rotates the carrier and scores, together with Hop, which only moves the
 * visible sphere. EngineUpdate tests the ground each frame of a started run and starts Fall when
 * it is gone. The flags isStarted, isJumping and isGameOver keep these steps from overlapping, and
 * Fall ends by raising the game's end event, which comes back to OnGameEnded here.
 */
#include "games/octagon-track/Player.h"

#include "games/octagon-track/AnimationCube.h"
#include "games/octagon-track/CanvasManager.h"
#include "games/octagon-track/GameManager.h"
#include "games/octagon-track/InputTouch.h"
#include "games/octagon-track/SoundManager.h"

namespace Torvanel::Farrowen {

using namespace engine;

void Player::Describe(TypeBuilder<Player>& t) {
    t.Field("originalPosition", &Player::originalPosition);
    t.Field("transformParent", &Player::transformParent);
    t.Field("sphere", &Player::sphere);
    t.Field("shadow", &Player::shadow);
    t.Field("sphereRenderer", &Player::sphereRenderer);
    t.Field("scrollSpeed", &Player::scrollSpeed);
    t.Field("animTime", &Player::animTime);
    t.Field("lastGoodCube", &Player::lastGoodCube);
    t.Field("isJumping", &Player::isJumping);
    t.Field("isGameOver", &Player::isGameOver);
    t.Field("isStarted", &Player::isStarted);
    t.Method("MoveLeft", &Player::MoveLeft);
    t.Method("MoveRight", &Player::MoveRight);
    t.Method("OnGameEnded", &Player::OnGameEnded);
    t.Method("RestartPlayerFromContinue", &Player::RestartPlayerFromContinue);
}

void Player::EngineCreate() { groundCheck = object().FindDescendant("GroundCheck"); }

void Player::EngineEnable() {
    GameManager::OnGameStarted.Add(this, &Player::OnGameStarted);
    GameManager::OnGameEnded.Add(this, &Player::OnGameEnded);
    InputTouch::OnTouchLeft.Add(this, &Player::MoveLeft);
    InputTouch::OnTouchRight.Add(this, &Player::MoveRight);
}

void Player::EngineDisable() {
    GameManager::OnGameStarted.Remove(this, &Player::OnGameStarted);
    GameManager::OnGameEnded.Remove(this, &Player::OnGameEnded);
    InputTouch::OnTouchLeft.Remove(this, &Player::MoveLeft);
    InputTouch::OnTouchRight.Remove(this, &Player::MoveRight);
}

void Player::EngineUpdate() {
    // This runs before the isStarted test, so the ball is also put back in place while idle, for
    // instance after RestartPlayerFromContinue has zeroed its local pose.
    transform().SetLocalPosition(originalPosition);
    if (!isStarted) return;
    if (!isGameOver && sphereRenderer)
        if (const auto& m = sphereRenderer->material())
            m->SetTextureOffset("_MainTex", {float(-Time::SceneTime()) * scrollSpeed, 0});
    // isGrounded comes first so that it runs every frame and keeps lastGoodCube current.
    // isGameOver is set before Fall starts, so the next frame cannot start a second fall.
    if (!isGrounded(true) && !isJumping && !isGameOver) {
        if (auto sound = soundManager()) sound->PlaySoundFail();
        isGameOver = true;
        StartRoutine(this, Fall(), "Fall");
    }
}

bool Player::isGrounded(bool savePos) {
    // Without savePos a ball in mid-turn counts as grounded and no ray is cast. With savePos the
    // ray decides even then.
    if (isJumping && !savePos) return true;
    if (!groundCheck) return false;
    // Down is taken in the ball's own frame, so the ray follows the carrier's turn and points at
    // the face now under the ball.
    const Vec3 down = transform().TransformDirection({0, -1, 0});
    hit = Physics3D::Raycast(groundCheck->transform().Position(), down, kGroundRay);
    if (!hit) return false;
    if (savePos && !isJumping)
        if (auto slide = hit.object().GetComponentInParent<AnimationCube>()) lastGoodCube = slide->cube;
    return true;
}

void Player::Move(int direction) {
    if (!isStarted || !isGrounded(true) || isJumping || isGameOver) return;
    if (auto sound = soundManager()) sound->PlaySoundJump();
    // Set before either routine starts, so a second tap in the same frame is refused.
    isJumping = true;
    StartRoutine(this, Turn(direction), "Turn");
    StartRoutine(this, Hop(), "Hop");
}

void Player::OnGameEnded() {
    isJumping = false;
    isGameOver = true;
    StopAllRoutines(this);
}

void Player::RestartPlayerFromContinue() {
    isStarted = isJumping = isGameOver = false;
    transform().SetLocalPosition(originalPosition);
    if (transformParent && lastGoodCube) {
        Transform& carrier = transformParent->transform();
        const Vec3 p = carrier.Position();
        // Only z comes from the cube: a cube at z = 20 puts the carrier at 20 - 4.99 = 15.01. The
        // cube's rotation then brings its face under the ball.
        carrier.SetPosition({p.x, p.y, lastGoodCube->transform().Position().z - kContinueBack});
        carrier.SetRotation(lastGoodCube->transform().Rotation());
    }
    transform().SetLocalPose({0, 0, 0}, Quat(1, 0, 0, 0));
    if (sphere) sphere->transform().SetLocalPosition({0, kRestY, 0});
}

void Player::SetSphereY(float y) {
    if (!sphere) return;
    Vec3 p = sphere->transform().LocalPosition();
    sphere->transform().SetLocalPosition({p.x, y, p.z});
}

Routine Player::Turn(int direction) {
    isJumping = true;
    if (shadow) shadow->SetActive(false);
    if (!transformParent) co_return;
    const float from = transformParent->transform().EulerAngles().z;
    // The blend runs on plain numbers, so a turn from 315 goes up to 360 and does not swing back
    // through 0. With animTime at 0.2, the carrier is 22.5 degrees round after 0.1 s.
    const float to = from + float(direction) * kTurnAngle;
    float timer = 0;
    while (timer <= animTime) {
        timer += Time::DeltaTime();
        float k = animTime > 0 ? Clamp01(timer / animTime) : 1.0f;
        if (transformParent) transformParent->transform().SetEulerAngles({0, 0, from + (to - from) * k});
        co_await NextFrame();
    }
    // isJumping is still true here, so this test casts the ray but does not record the cube. A
    // miss gives no point, and once the flag is cleared EngineUpdate finds the fall.
    if (isGrounded(true))
        if (auto canvas = canvasManager()) canvas->Add1Point();
    isJumping = false;
    co_await NextFrame();
    if (shadow) shadow->SetActive(true);
}

Routine Player::Hop() {
    isJumping = true;
    if (shadow) shadow->SetActive(false);
    const float half = animTime * 0.5f;
    const float top = kRestY + kHopHeight;
    // Each leg takes half of animTime: the sphere rises from -0.24 to 0.76 and then comes back.
    // isJumping is left for Turn to clear.
    for (int leg = 0; leg < 2; ++leg) {
        const float a = leg == 0 ? kRestY : top, b = leg == 0 ? top : kRestY;
        float timer = 0;
        while (timer <= half) {
            timer += Time::DeltaTime();
            SetSphereY(a + (b - a) * (half > 0 ? Clamp01(timer / half) : 1.0f));
            co_await NextFrame();
        }
    }
}

Routine Player::Fall() {
    isJumping = false;
    isGameOver = true;
    float timer = 0;
    while (timer <= animTime) {
        timer += Time::DeltaTime();
        SetSphereY(kRestY - kFallDepth * (animTime > 0 ? Clamp01(timer / animTime) : 1.0f));
        co_await NextFrame();
    }
    // This must stay the last step: the event reaches OnGameEnded, which stops all of this
    // component's routines, this one included.
    if (auto gm = gameManager()) gm->OnGameEnd();
}

}  // namespace Torvanel::Farrowen
