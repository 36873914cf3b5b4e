/*
 * Gives components access to the scene's managers, the main camera and the player without wiring
 * them up by hand. Each accessor looks its object up on first use and keeps the reference.
 */
#include "games/stair-hop/ComponentHelper.h"

#include "engine/render/Camera.h"
#include "games/stair-hop/CanvasManager.h"
#include "games/stair-hop/ColorManager.h"
#include "games/stair-hop/ContinuousMove.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/MainCameraManager.h"
#include "games/stair-hop/PlayerManager.h"
#include "games/stair-hop/SoundManager.h"

namespace Torvanel::Plimsor {

using engine::Ref;

namespace {
// An empty cache is searched again on each call, so a manager that was not there the first time is
// found later. The result can still be empty and callers must test it.
template <class T>
Ref<T> Cached(Ref<T>& cache) {
    if (!cache) cache = engine::FindObjectOfType<T>();
    return cache;
}
}  // namespace

Ref<GameManager> ComponentHelper::gameManager() { return Cached(gameManager_); }
Ref<PlayerManager> ComponentHelper::playerManager() { return Cached(playerManager_); }
// The pointer is taken afresh from the cached reference and is null without a player; fetch it
// again instead of storing it.
engine::Transform* ComponentHelper::playerTransform() {
    auto p = playerManager();
    return p ? &p->transform() : nullptr;
}
Ref<SoundManager> ComponentHelper::soundManager() { return Cached(soundManager_); }
// Uses the engine's main camera and not just the first camera found.
Ref<engine::Camera> ComponentHelper::cam() {
    if (!cam_) cam_ = engine::Camera::Main();
    return cam_;
}
Ref<MainCameraManager> ComponentHelper::mainCameraManager() { return Cached(mainCameraManager_); }
engine::Transform* ComponentHelper::camTransform() {
    auto c = cam();
    return c ? &c->transform() : nullptr;
}
Ref<ColorManager> ComponentHelper::colorManager() { return Cached(colorManager_); }
Ref<ContinuousMove> ComponentHelper::continuousMove() { return Cached(continuousMove_); }
Ref<CanvasManager> ComponentHelper::canvasManager() { return Cached(canvasManager_); }

}  // namespace Torvanel::Plimsor
