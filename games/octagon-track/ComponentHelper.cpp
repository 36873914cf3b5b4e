/*
 * Gives the scene components their shared lookups, all through the one template Cached, which each
 * accessor calls with its own member.
 */
#include "games/octagon-track/ComponentHelper.h"

#include "games/octagon-track/CanvasManager.h"
#include "games/octagon-track/GameManager.h"
#include "games/octagon-track/Player.h"
#include "games/octagon-track/SoundManager.h"

namespace Torvanel::Farrowen {

using engine::Ref;

namespace {
// Takes the cache by reference so that the result is kept; a search that finds nothing leaves it
// empty, and the next call searches again.
template <class T>
Ref<T> Cached(Ref<T>& cache) {
    if (!cache) cache = engine::FindObjectOfType<T>();
    return cache;
}
}  // namespace

Ref<GameManager> ComponentHelper::gameManager() { return Cached(gameManager_); }
Ref<Player> ComponentHelper::player() { return Cached(player_); }
Ref<CanvasManager> ComponentHelper::canvasManager() { return Cached(canvasManager_); }
Ref<SoundManager> ComponentHelper::soundManager() { return Cached(soundManager_); }

}  // namespace Torvanel::Farrowen
