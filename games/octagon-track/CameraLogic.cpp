/*
 * Looks up the ball once at start and copies its rotation every frame; if the search finds none, a
 * `player` set in the scene stays.
 */
#include "games/octagon-track/CameraLogic.h"

#include "games/octagon-track/Player.h"

namespace Torvanel::Farrowen {

using namespace engine;

void CameraLogic::Describe(TypeBuilder<CameraLogic>& t) { t.Field("player", &CameraLogic::player); }

void CameraLogic::EngineStart() {
    if (auto ball = FindObjectOfType<Player>()) player = Ref<Object>(&ball->object());
}

void CameraLogic::EngineUpdate() {
    if (player) transform().SetRotation(player->transform().Rotation());
}

}  // namespace Torvanel::Farrowen
