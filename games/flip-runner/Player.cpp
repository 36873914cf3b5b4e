#include "games/flip-runner/Player.h"

#include <cmath>

#include "engine/core/DumpFields.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "games/flip-runner/Constants.h"
#include "games/flip-runner/GameManager.h"
#include "hub/GameData.h"

namespace Torvanel::Ombrastel {

using namespace engine;

namespace {

constexpr float kRest = 0.5f;  // the runner's centre from the surface it rests on
constexpr float kPitchStep = 0.2f;
const Vec3 kEntryEnd{0, -2.5f, 0};

// The height of the surface a vertical ray met. The physics library places ray hits on
// boxes to about a hundredth of a unit, which would make a resting runner drift by that
// much from frame to frame (and never count as landed); a horizontal face is the top or
// the bottom of its collider's box, whose height is exact.
float SurfaceY(const RaycastHit3D& hit, bool down) {
    if (std::abs(hit.normal.y) < 0.99f) return hit.point.y;
    const Bounds b = hit.collider->WorldBounds();
    return down ? b.Max().y : b.Min().y;
}

}  // namespace

void Player::Describe(TypeBuilder<Player>& t) {
    t.Field("impactFX", &Player::impactFX);
    t.Field("particleInGame", &Player::particleInGame);
    t.Field("particleGameOver", &Player::particleGameOver);
    t.Field("particleBackground", &Player::particleBackground);
    t.Method("Check", &Player::Check);
    t.Method("ResetPitch", &Player::ResetPitch);
    t.Method("ActivateParticleBackground", &Player::ActivateParticleBackground);
    t.Method("GameOver", &Player::GameOver);
    t.Method("_Start", &Player::_Start);
}

void Player::EngineCreate() {
    gameManager = FindObjectOfType<GameManager>();
    audiosource = object().AddComponent<AudioSource>();
    audiosource->playOnAwake = false;
    audiosource->SetVolume(0.5f);
    if (particleGameOver) particleGameOver->SetActive(false);
    if (particleInGame) particleInGame->SetActive(true);
    firstSound = true;
    ActivateParticleBackground(false);
}

void Player::EngineStart() { transform().SetPosition({kStartX, 0, 0}); }

void Player::DOStart(std::function<void()> finished) {
    Tweens::Move(transform(), kEntryEnd, 1).SetLink(this).OnComplete([self = Ref<Player>(this), finished] {
        if (!self) return;
        engine::StartRoutine(self.Get(), self->_Start(), "_Start");
        self->ActivateParticleBackground(true);
        if (finished) finished();
    });
}

// The first step comes with the next frame, so the entry ends with the runner at its
// place (the camera measures its offset from there).
Routine Player::_Start() {
    while (true) {
        co_await NextFrame();
        Check();
    }
}

void Player::Check() {
    const float dt = Time::DeltaTime();
    Vec3 p = transform().Position();

    // Anything straight ahead within the look-ahead is the side of a block.
    const float ahead = Constants::PLAYER_raycastForward * Constants::PLAYER_speedHorizontal * dt;
    if (Physics3D::Raycast(p, {1, 0, 0}, ahead)) {
        GameOver();
        return;
    }
    transform().Translate({Constants::PLAYER_speedHorizontal * dt, 0, 0});

    const bool down = gameManager && gameManager->gravityUp;
    const Vec3 dir = down ? Vec3(0, -1, 0) : Vec3(0, 1, 0);
    const float speed = down ? -Constants::PLAYER_speedVertical : Constants::PLAYER_speedVertical;
    p = transform().Position();
    auto hit = Physics3D::Raycast(p, dir, Constants::PLAYER_raycastForward * Constants::PLAYER_speedVertical * dt);
    if (hit) transform().SetPosition({p.x, SurfaceY(hit, down) + (down ? kRest : -kRest), 0});
    else transform().Translate({0, speed * dt, 0});

    // A click once the runner has stopped moving vertically (never for the first landing).
    const float y = transform().Position().y;
    if (y != lastPosY) {
        canPlayFx = true;
    } else if (canPlayFx) {
        if (!firstSound) {
            auto data = hub::Singleton<hub::GameData>::Instance();
            if (data && data->GetGameAudio() == 0 && audiosource && impactFX) audiosource->PlayOneShot(impactFX);
        }
        canPlayFx = false;
        firstSound = false;
        if (audiosource) audiosource->SetPitch(audiosource->Pitch() + kPitchStep);
    }
    lastPosY = y;
}

void Player::ResetPitch() {
    if (audiosource) audiosource->SetPitch(1);
}

void Player::ActivateParticleBackground(bool setActivate) {
    for (auto& o : particleBackground)
        if (o) o->SetActive(setActivate);
}

void Player::GameOver() {
    if (gameManager) gameManager->GameOver();
    engine::StopAllRoutines(this);
    if (particleInGame) particleInGame->SetActive(false);
    if (particleGameOver) {
        particleGameOver->SetActive(true);
        if (auto ps = particleGameOver->GetComponentInChildren<ParticleSystem>()) ps->Emit(kGameOverParticles);
    }
    if (auto mesh = object().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void Player::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["firstSound"] = firstSound;
    fields["canPlayFx"] = canPlayFx;
    fields["lastPosY"] = JsonFloat(lastPosY);
    if (audiosource) fields["pitch"] = JsonFloat(audiosource->Pitch());
    else fields["pitch"] = nullptr;
}

}  // namespace Torvanel::Ombrastel
