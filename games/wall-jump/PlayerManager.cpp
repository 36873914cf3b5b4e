/*
 * Takes the ball through a run: waiting, climbing, and the pause after a hit. The start event
 * makes the body dynamic and starts LeadIn, which allows jumping and hands over to Movement; that
 * loop holds the climb speed and moves the camera each frame until isGameOver is set. Taps and
 * collisions change the sideways speed in between. LaunchGameOver sets the flag, then
 * GameOverRoutine freezes the ball, waits and calls GameManager::GameOver.
 */
#include "games/wall-jump/PlayerManager.h"

#include "games/wall-jump/CameraShake.h"
#include "games/wall-jump/GameManager.h"
#include "games/wall-jump/InputTouch.h"
#include "games/wall-jump/MainCameraManager.h"
#include "games/wall-jump/SoundManager.h"

namespace Torvanel::Pelligrin {

using namespace engine;

void PlayerManager::Describe(TypeBuilder<PlayerManager>& t) {
    t.Field("canJump", &PlayerManager::canJump);
    t.Field("isGameOver", &PlayerManager::isGameOver);
    t.Field("ConstantForceX", &PlayerManager::ConstantForceX);
    t.Field("ConstantForceY", &PlayerManager::ConstantForceY);
    t.Method("OnTouchScreen", &PlayerManager::OnTouchScreen);
    t.Method("LaunchGameOver", &PlayerManager::LaunchGameOver);
}

void PlayerManager::EngineCreate() {
    _body = object().GetComponent<Body2D>();
    // Kinematic keeps gravity from pulling the ball off the origin before OnStarted makes it
    // dynamic.
    if (_body) _body->SetBodyType(BodyType2D::Kinematic);
    transform().SetPosition({0, 0, 0});
    canJump = false;
    isGameOver = false;
}

void PlayerManager::EngineEnable() {
    InputTouch::OnTouchScreen.Add(this, &PlayerManager::OnTouchScreen);
    GameManager::OnGameStarted.Add(this, &PlayerManager::OnStarted);
    GameManager::OnGameEnded.Add(this, &PlayerManager::OnFinished);
}

void PlayerManager::EngineDisable() {
    InputTouch::OnTouchScreen.Remove(this, &PlayerManager::OnTouchScreen);
    GameManager::OnGameStarted.Remove(this, &PlayerManager::OnStarted);
    GameManager::OnGameEnded.Remove(this, &PlayerManager::OnFinished);
}

// ---- jumps ----

void PlayerManager::Jump(bool isLeft) {
    if (!canJump || isGameOver) return;
    if (auto sound = soundManager()) sound->PlayJumpFX();
    if (_body) _body->SetVelocity({isLeft ? -ConstantForceX : ConstantForceX, ConstantForceY});
}

void PlayerManager::OnTouchScreen() { Jump(transform().Position().x >= 0); }

void PlayerManager::PlayerMovement() {
    // Only the vertical speed is reset, so gravity cannot wear down the climb while the sideways
    // speed of the last jump carries on.
    if (_body) _body->SetVelocity({_body->Velocity().x, ConstantForceY});
    if (auto camera = mainCameraManager()) camera->UpdatePos();
}

// ---- the run ----

void PlayerManager::OnStarted() {
    if (_body) {
        if (_body->IsKinematic()) _body->SetBodyType(BodyType2D::Dynamic);
        // Every run begins up and to the left.
        _body->SetVelocity({-ConstantForceX, ConstantForceY});
    }
    StartRoutine(this, LeadIn(), "LeadIn");
}

Routine PlayerManager::LeadIn() {
    co_await WaitSeconds(kLeadIn);
    object().SetActive(true);
    canJump = true;
    isGameOver = false;
    // Started after the flags are set, because Movement tests them at once and would end if
    // canJump were still false.
    StartRoutine(this, Movement(), "Movement");
}

Routine PlayerManager::Movement() {
    while (canJump && !isGameOver) {
        PlayerMovement();
        co_await NextFrame();
    }
}

void PlayerManager::OnFinished() {
    if (_body) _body->SetBodyType(BodyType2D::Kinematic);
}

void PlayerManager::EngineCollisionEnter2D(const Collision2D& collision) {
    if (isGameOver) return;
    // Comes before the name tests, so contact with an object of any name stops the sideways motion
    // while the climb goes on.
    if (_body) _body->SetVelocity({0, ConstantForceY});
    const std::string name = collision.object ? collision.object->Name() : std::string();
    Vec2 at = collision.contacts.empty() ? Vec2(transform().Position()) : collision.contacts.front().point;
    auto gm = gameManager();
    // Names are matched by substring, so a copy called "WallLeft (1)" still counts as the left
    // wall.
    if (name.find("WallLeft") != std::string::npos) {
        if (gm) {
            gm->Add1Point();
            gm->SpawnParticleWallLeft({at.x, at.y, 0});
        }
    } else if (name.find("WallRight") != std::string::npos) {
        if (gm) {
            gm->Add1Point();
            gm->SpawnParticleWallRight({at.x, at.y, 0});
        }
    } else if (name.find("Rectangle") != std::string::npos || name.find("Carre") != std::string::npos) {
        transform().SetPosition({at.x, at.y, 0});
        LaunchGameOver();
    }
}

void PlayerManager::LaunchGameOver() {
    if (isGameOver) return;  // a second obstacle during the pause ends nothing more
    isGameOver = true;
    StartRoutine(this, GameOverRoutine(), "GameOver");
}

Routine PlayerManager::GameOverRoutine() {
    // Speed, body type and collider are all changed, so the ball neither drifts nor makes new
    // contacts during the pause.
    if (_body) {
        _body->SetVelocity({0, 0});
        _body->SetBodyType(BodyType2D::Kinematic);
    }
    if (auto collider = object().GetComponent<Collider2D>()) collider->SetEnabled(false);
    if (auto sound = soundManager()) sound->PlayMusicGameOver();
    if (auto camera = cam()) StartRoutine(this, CameraShake::Shake(Ref<Object>(&camera->object()), 0.1f), "Shake");
    if (auto gm = gameManager()) gm->ShowAds();
    co_await WaitSeconds(kGameOverPause);
    // Asked for again after the wait, since a manager found before it may be gone by then.
    if (auto gm = gameManager()) gm->GameOver();
}

}  // namespace Torvanel::Pelligrin
