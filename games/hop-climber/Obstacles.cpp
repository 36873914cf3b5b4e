/*
 * Builds the climb upwards and moves the camera along it. The spawner keeps one running height for
 * long obstacles and one for short ones, and raises it with each spawn, so later stages continue
 * where earlier ones ended. CameraFollow sets the camera's height in the late update, and
 * CameraShake adds a random offset to that once the game state is GAMEOVER.
 */
#include "games/hop-climber/Obstacles.h"

#include "engine/render/Camera.h"
#include "games/hop-climber/GameController.h"

namespace Fawnridge {

using namespace engine;

void ObstacleSpawner::Describe(TypeBuilder<ObstacleSpawner>& t) {
    t.Field("longObstacle", &ObstacleSpawner::longObstacle).Required();
    t.Field("shortObstacle", &ObstacleSpawner::shortObstacle).Required();
    t.Field("distanceYPositionOfLongObstacle", &ObstacleSpawner::distanceYPositionOfLongObstacle);
    t.Field("distanceYPositionOfShortObstacle", &ObstacleSpawner::distanceYPositionOfShortObstacle);
    t.Field("rangeXPositionOfLongObstacle", &ObstacleSpawner::rangeXPositionOfLongObstacle);
    t.Field("rangeXPositionOfShortObstacle", &ObstacleSpawner::rangeXPositionOfShortObstacle);
    t.Field("lastedLongObstacleYPosition", &ObstacleSpawner::lastedLongObstacleYPosition);
    t.Field("lastedShortObstacleYPosition", &ObstacleSpawner::lastedShortObstacleYPosition);
    t.Method("SpawnLongObstacle", &ObstacleSpawner::SpawnLongObstacle);
    t.Method("SpawnShortObstacle", &ObstacleSpawner::SpawnShortObstacle);
    t.Method("SpawnStage", &ObstacleSpawner::SpawnStage);
}

void ObstacleSpawner::EngineCreate() { instance = Ref<ObstacleSpawner>(this); }

void ObstacleSpawner::EngineStart() {
    lastedLongObstacleYPosition = 0;
    // Half a short step above the first long obstacle, less the full step the first spawn adds.
    // With L = 4 and S = 2 this is 3, so the two stages put long ones at 4 and 8 and short ones at
    // 5, 7, 9 and 11.
    lastedShortObstacleYPosition = distanceYPositionOfLongObstacle - 0.5f * distanceYPositionOfShortObstacle;
    SpawnStage();
    SpawnStage();
}

void ObstacleSpawner::SpawnLongObstacle() {
    // Advances before the template check, so the height moves on even when nothing is placed.
    lastedLongObstacleYPosition += distanceYPositionOfLongObstacle;
    const float x = RandomFloat(-rangeXPositionOfLongObstacle, rangeXPositionOfLongObstacle);
    if (longObstacle) Instantiate(*longObstacle, Vec3{x, lastedLongObstacleYPosition, 0}, Quat(1, 0, 0, 0));
}

void ObstacleSpawner::SpawnShortObstacle() {
    lastedShortObstacleYPosition += distanceYPositionOfShortObstacle;
    const float x = RandomFloat(-rangeXPositionOfShortObstacle, rangeXPositionOfShortObstacle);
    if (shortObstacle) Instantiate(*shortObstacle, Vec3{x, lastedShortObstacleYPosition, 0}, Quat(1, 0, 0, 0));
}

void ObstacleSpawner::SpawnStage() {
    SpawnLongObstacle();
    SpawnShortObstacle();
    SpawnShortObstacle();
}

void Obstacle::EngineUpdate() {
    auto cam = Camera::Main();
    // Tests the object's position, not its extent; without a main camera the obstacle stays.
    if (cam && cam->WorldToScreenPoint(transform().Position()).y < -1) Destroy(Ref<Object>(&object()));
}

void CameraFollow::Describe(TypeBuilder<CameraFollow>& t) {
    t.Field("target", &CameraFollow::target).Required();
    t.Field("height", &CameraFollow::height);
    t.Field("lastedHeight", &CameraFollow::lastedHeight);
}

// Starting from the camera's own height keeps it still until the target climbs above that.
void CameraFollow::EngineStart() { lastedHeight = transform().Position().y; }

void CameraFollow::EngineLateUpdate() {
    if (!target) return;
    height = target->transform().Position().y;
    if (height > lastedHeight) lastedHeight = height;
    const Vec3 p = transform().Position();
    transform().SetPosition({p.x, lastedHeight, p.z});
}

void CameraShake::Describe(TypeBuilder<CameraShake>& t) {
    t.Field("shakeTime", &CameraShake::shakeTime);
    t.Field("shakeAmount", &CameraShake::shakeAmount);
    t.Field("cameraZ", &CameraShake::cameraZ);
}

void CameraShake::EngineEnable() { cameraZ = transform().LocalPosition().z; }

void CameraShake::EngineLateUpdate() {
    if (GameController::State() != GameStates::GAMEOVER) return;
    if (shakeTime <= 0) {
        shakeTime = 0;
        SetEnabled(false);
        return;
    }
    const Vec3 p = transform().LocalPosition();
    const Vec3 r = PointInUnitSphere();
    // z comes from the value stored on enable, so the shake moves the camera only in x and y, by
    // at most shakeAmount per axis and frame.
    transform().SetLocalPosition({p.x + r.x * shakeAmount, p.y + r.y * shakeAmount, cameraZ});
    shakeTime -= Time::DeltaTime();
}

}  // namespace Fawnridge
