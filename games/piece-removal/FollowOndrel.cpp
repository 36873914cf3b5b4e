/*
 * The physics step moves the camera, while the frame update measures how far it has moved and asks
 * for blocks; both stop once the manager reports game over. PlayerSettings has to succeed before
 * any movement takes place, because it finds the player by tag and fixes the height offset that
 * the follow then keeps.
 */
#include "games/piece-removal/FollowOndrel.h"

#include <cmath>

#include "games/piece-removal/GameManager.h"

namespace Kestrune {

using namespace engine;

void FollowOndrel::Describe(TypeBuilder<FollowOndrel>& t) {
    t.Field("player", &FollowOndrel::player);
    t.Field("blockSpawner", &FollowOndrel::blockSpawner);
    t.Method("PlayerSettings", &FollowOndrel::PlayerSettings);
    t.Method("CheckForY", &FollowOndrel::CheckForY);
}

void FollowOndrel::EngineCreate() {
    if (!instance) instance = Ref<FollowOndrel>(this);
}

void FollowOndrel::EngineStart() {
    auto gm = GameManager::instance;
    if (gm && gm->IsEndless())
        if (Ref<Object> child = object().FindChild("BlockSpawner")) blockSpawner = child->GetComponent<BlockSpawner>();
    cameraY = lastCameraY = transform().Position().y;
}

void FollowOndrel::PlayerSettings() {
    player = FindObjectWithTag("Player");
    if (!player) return;
    distance = player->transform().Position().y - transform().Position().y;
    playerGot = true;
}

void FollowOndrel::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm || gm->gameOver || !gm->IsEndless()) return;
    CheckForY();
}

void FollowOndrel::CheckForY() {
    cameraY = transform().Position().y;
    // Measured from the height at the last spawn, not on a fixed grid. From 0, a camera at -3.0
    // spawns nothing, one at -3.2 spawns a block, and the next is due beyond -6.3.
    if (std::fabs(cameraY - lastCameraY) > kSpawnStep) {
        lastCameraY = cameraY;
        if (blockSpawner) blockSpawner->SpawnBlock();
    }
}

void FollowOndrel::EnginePhysicsStep() {
    auto gm = GameManager::instance;
    if (!gm || gm->gameOver || !playerGot) return;
    Movement();
}

void FollowOndrel::Movement() {
    if (!player) return;
    Vec3 p = transform().Position();
    float target = player->transform().Position().y - distance;
    p.y = SmoothDamp(p.y, target, velocity.y, kSmoothTime, Time::DeltaTime());
    transform().SetPosition(p);
}

}  // namespace Kestrune
