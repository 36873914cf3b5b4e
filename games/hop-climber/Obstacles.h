// The obstacle stages and the camera. A stage is one long obstacle and two short ones,
// each at a random x in its own range; the long ones climb by L and the short ones by S,
// the short ones starting half an S above the first long one (for L = 2 S two short
// obstacles stand between each pair of long ones). Two stages stand at the start, one
// more comes with every score trigger. An obstacle removes itself once it is below the
// screen. The camera follows the brick's highest point and never comes down; after the
// game is over it may shake for a moment.
#pragma once

#include "engine/core/Core.h"

namespace Fawnridge {

class ObstacleSpawner : public engine::Component {
public:
    // Set at creation; absent once the scene is gone.
    static inline engine::Ref<ObstacleSpawner> instance;

    // ---- scene data ----
    engine::AssetRef<engine::Template> longObstacle, shortObstacle;
    float distanceYPositionOfLongObstacle = 4;   // L
    float distanceYPositionOfShortObstacle = 2;  // S
    float rangeXPositionOfLongObstacle = 1;
    float rangeXPositionOfShortObstacle = 2;

    // ---- placement ----
    float lastedLongObstacleYPosition = 0;
    float lastedShortObstacleYPosition = 0;

    static void Describe(engine::TypeBuilder<ObstacleSpawner>& t);
    void EngineCreate() override;
    void EngineStart() override;

    void SpawnLongObstacle();
    void SpawnShortObstacle();
    void SpawnStage();
};

class Obstacle : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Obstacle>& t) { (void)t; }
    void EngineUpdate() override;
};

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float height = 0;
    float lastedHeight = 0;

    static void Describe(engine::TypeBuilder<CameraFollow>& t);
    void EngineStart() override;
    void EngineLateUpdate() override;
};

// Runs after CameraFollow (later on the same object), so it shakes from where the
// camera was placed this frame.
class CameraShake : public engine::Component {
public:
    float shakeTime = 0.3f;
    float shakeAmount = 0.1f;
    float cameraZ = 0;

    static void Describe(engine::TypeBuilder<CameraShake>& t);
    void EngineEnable() override;
    void EngineLateUpdate() override;
};

}  // namespace Fawnridge
