/*
 * Gives scene components their managers on demand, so none has to be wired up or present
 * beforehand. Callers must be ready for an empty result.
 */
#include "games/wall-jump/ComponentHelper.h"

#include "engine/render/Camera.h"
#include "games/wall-jump/ColorManager.h"
#include "games/wall-jump/GameManager.h"
#include "games/wall-jump/MainCameraManager.h"
#include "games/wall-jump/PlayerManager.h"
#include "games/wall-jump/SoundManager.h"

namespace Torvanel::Pelligrin {

using engine::Ref;

namespace {
template <class T>
Ref<T> Cached(Ref<T>& cache) {
    // A failed search is not remembered: while no such object exists, each call searches again.
    if (!cache) cache = engine::FindObjectOfType<T>();
    return cache;
}
}  // namespace

Ref<GameManager> ComponentHelper::gameManager() { return Cached(gameManager_); }
Ref<PlayerManager> ComponentHelper::playerManager() { return Cached(playerManager_); }
engine::Transform* ComponentHelper::playerTransform() {
    auto p = playerManager();
    // The raw pointer is taken anew on each call, because it would dangle once the ball is
    // destroyed.
    return p ? &p->transform() : nullptr;
}
Ref<SoundManager> ComponentHelper::soundManager() { return Cached(soundManager_); }
Ref<MainCameraManager> ComponentHelper::mainCameraManager() { return Cached(mainCameraManager_); }
Ref<engine::Camera> ComponentHelper::cam() {
    // Asked for only while the cache is empty, so a live cached camera stays in use even if
    // another becomes the main one.
    if (!cam_) cam_ = engine::Camera::Main();
    return cam_;
}
engine::Transform* ComponentHelper::camTransform() {
    auto c = cam();
    return c ? &c->transform() : nullptr;
}
Ref<ColorManager> ComponentHelper::colorManager() { return Cached(colorManager_); }

}  // namespace Torvanel::Pelligrin
