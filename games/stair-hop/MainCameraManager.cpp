/*
 * Drives the camera's position by tweens and its size by a per-frame blend. The canZoom flag
 * decides who owns the size: the update while it is true, the intro tween while it is false.
 * Game-over and jump events switch the update between its two targets.
 */
#include "games/stair-hop/MainCameraManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/CanvasManager.h"
#include "games/stair-hop/ContinuousMove.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/PlayerManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void MainCameraManager::Describe(TypeBuilder<MainCameraManager>& t) {
    t.Field("yDecal", &MainCameraManager::yDecal);
    t.Field("maxZoomIn", &MainCameraManager::maxZoomIn);
    t.Field("canZoom", &MainCameraManager::canZoom);
    t.Field("isGameOver", &MainCameraManager::isGameOver);
}

void MainCameraManager::EngineCreate() { canZoom = false; }

void MainCameraManager::EngineEnable() {
    PlayerManager::OnPlayerJumpStarted.Add(this, &MainCameraManager::OnJump);
    PlayerManager::OnPlayerJumpEnded.Add(this, &MainCameraManager::OnJump);
    GameManager::OnGameOverStarted.Add(this, &MainCameraManager::OnGameOverStarted);
    CanvasManager::OnAnimationTransitionOutStart.Add(this, &MainCameraManager::OnAnimationTransitionOutStart);
}

void MainCameraManager::EngineDisable() {
    PlayerManager::OnPlayerJumpStarted.Remove(this, &MainCameraManager::OnJump);
    PlayerManager::OnPlayerJumpEnded.Remove(this, &MainCameraManager::OnJump);
    GameManager::OnGameOverStarted.Remove(this, &MainCameraManager::OnGameOverStarted);
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &MainCameraManager::OnAnimationTransitionOutStart);
}

void MainCameraManager::OnAnimationTransitionOutStart() {
    // Unsubscribes at once so that a later transition doesn't replay the intro.
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &MainCameraManager::OnAnimationTransitionOutStart);
    auto camera = cam();
    if (!camera) return;
    Transform* player = playerTransform();
    Vec3 c = camera->transform().Position();
    if (player) camera->transform().SetPosition({c.x, player->Position().y + yDecal, c.z});
    // Lets EngineUpdate bring the size towards its target for 0.2 seconds; the size reached then
    // becomes the end of the intro zoom.
    canZoom = true;
    Ref<MainCameraManager> self(this);
    Tweens::DelayedCall(this, 0.2f, [self] {
        auto camera = self->cam();
        if (!camera) return;
        // Stops EngineUpdate from writing the size while the tween does. The size is read before
        // it is set to 1, as the tween must return to it.
        self->canZoom = false;
        float size = camera->orthographicSize;
        camera->orthographicSize = 1;
        Ref<Camera> c(camera);
        Tweens::To<float>(TweenTarget(&camera->object()), [c] { return c->orthographicSize; },
                          [c](float v) { c->orthographicSize = v; }, size, 1)
            .SetLink(self.Get())
            .OnComplete([self] { self->canZoom = true; });
    }, true);
}

void MainCameraManager::UpdatePos(const Vec3&, const Vec3& final) {
    auto camera = cam();
    if (!camera) return;
    // Uses the player's own hop time so that camera and player arrive together.
    float time = playerManager() ? playerManager()->animTime : 0.12f;
    float z = camera->transform().Position().z;
    Tweens::Move(camera->object(), {final.x, final.y + yDecal, z}, time).SetLink(this);
}

float MainCameraManager::GetDistance() {
    auto camera = cam();
    auto wall = continuousMove();
    if (!camera || !wall) return 0;
    // Doubling suits an aspect of 0.5: camera x 10 and wall x 2 give size 16, whose half width is
    // exactly the 8 units between them.
    return (camera->transform().Position().x - wall->transform().Position().x) * 2;
}

void MainCameraManager::EngineUpdate() {
    if (!canZoom) return;
    auto wall = continuousMove();
    if (wall && wall->BLOCK_ME) return;
    auto camera = cam();
    if (!camera) return;
    float dt = Time::DeltaTime();
    float& size = camera->orthographicSize;
    if (isGameOver) {
        size = Lerp(size, maxZoomIn, zoomSpeed() * dt);
    } else {
        float target = std::max(maxZoomIn, GetDistance());
        // Zooms out faster than in, so the wall comes into view quickly. From size 15 to target 16
        // with dt 0.02, this frame reaches 15.2.
        float k = size < target ? 10.0f : 4.0f;
        size = Lerp(size, target, k * dt);
    }
}

}  // namespace Torvanel::Plimsor
