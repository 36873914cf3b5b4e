/*
 * Holds the camera at a fixed x offset from the runner, through a routine that runs until the
 * runner is gone.
 */
#include "games/flip-runner/CameraFollowPlayer.h"

#include "games/flip-runner/Player.h"

namespace Torvanel::Ombrastel {

using namespace engine;

void CameraFollowPlayer::Describe(TypeBuilder<CameraFollowPlayer>& t) {
    t.Field("diffX", &CameraFollowPlayer::diffX);
    t.Method("DOStart", &CameraFollowPlayer::DOStart);
    t.Method("Follow", &CameraFollowPlayer::Follow);
}

void CameraFollowPlayer::DOStart() {
    player = FindObjectOfType<Player>();
    if (!player) return;
    // Camera at 5 and runner at -15 give 20, which Follow adds back each frame.
    diffX = transform().Position().x - player->transform().Position().x;
    // A second call must not leave two loops running.
    StopRoutine(this, "Follow");
    StartRoutine(this, Follow(), "Follow");
}

Routine CameraFollowPlayer::Follow() {
    while (player) {
        Vec3 p = transform().Position();
        transform().SetPosition({player->transform().Position().x + diffX, p.y, p.z});
        co_await NextFrame();
    }
}

}  // namespace Torvanel::Ombrastel
