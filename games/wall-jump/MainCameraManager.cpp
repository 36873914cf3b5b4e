/*
 * Places the two side walls from a half-width, then lets the camera climb with the ball. Nothing
 * here runs per frame: PlayerManager calls UpdatePos from its own movement loop. GameManager's
 * start and end events set stopFollow, the flag that decides whether such a call moves the camera.
 */
#include "games/wall-jump/MainCameraManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "games/wall-jump/GameManager.h"

namespace Torvanel::Pelligrin {

using namespace engine;

void MainCameraManager::Describe(TypeBuilder<MainCameraManager>& t) {
    t.Field("player", &MainCameraManager::player);
    t.Field("left", &MainCameraManager::left);
    t.Field("right", &MainCameraManager::right);
    t.Field("stopFollow", &MainCameraManager::stopFollow);
    t.Field("useContantWidth", &MainCameraManager::useContantWidth);
    t.Field("constantWidth", &MainCameraManager::constantWidth);
    t.Method("UpdatePos", &MainCameraManager::UpdatePos);
    t.Method("OnStarted", &MainCameraManager::OnStarted);
    t.Method("OnFinished", &MainCameraManager::OnFinished);
}

void MainCameraManager::EngineCreate() {
    stopFollow = false;
    PlaceWalls();
}

void MainCameraManager::EngineEnable() {
    GameManager::OnGameStarted.Add(this, &MainCameraManager::OnStarted);
    GameManager::OnGameEnded.Add(this, &MainCameraManager::OnFinished);
}

void MainCameraManager::EngineDisable() {
    GameManager::OnGameStarted.Remove(this, &MainCameraManager::OnStarted);
    GameManager::OnGameEnded.Remove(this, &MainCameraManager::OnFinished);
}

// orthographicSize is half the view's height, and times the aspect it is half the width, so the
// smaller one fits either orientation: size 5 at aspect 0.6 gives 3. Without a camera
// constantWidth stands in.
float MainCameraManager::WallHalfWidth() {
    if (useContantWidth) return constantWidth;
    auto camera = cam();
    if (!camera) return constantWidth;
    return std::min(camera->orthographicSize, camera->orthographicSize * camera->Aspect());
}

void MainCameraManager::PlaceWalls() {
    float w = WallHalfWidth();
    // The walls are drawn in by 15 percent: w = 7 gives m = 1.05 and walls at x = -5.95 and 5.95.
    float m = 0.15f * w;
    if (left) left->transform().SetPosition({m - w, 0, 0});
    if (right) right->transform().SetPosition({w - m, 0, 0});
}

void MainCameraManager::UpdatePos() {
    if (stopFollow || !player) return;
    Vec3 own = transform().Position();
    transform().SetPosition({own.x, player->transform().Position().y, own.z});
}

}  // namespace Torvanel::Pelligrin
