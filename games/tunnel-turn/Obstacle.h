// The obstacles: copies of one template whose root carries ObstacleLogic and whose
// children are the shapes, each made of trigger colliders with ObstacleCollisionDetection.
// A copy shows one of its shapes, drawn at random when it is enabled, and moves toward
// the camera along its own -z at obstacleSpeedMultiplicator x the run's speed x 5 units a
// second. Once it has come within 10 units of the main camera it is behind the ball;
// within 1 unit it scores a point and goes.
//
// A collider whose object's name holds "Player" entering a shape's trigger is a hit: the
// obstacle's explosion goes off where that object is and the run ends. The same handler
// answers the named message "OnTriggerEnter" (with the entering collider as its
// argument), which DontGoThroughThings sends for a trigger that a fast body skipped over
// between two physics steps.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics3d/Physics3D.h"

namespace Torvanel::Grindlow {

class GameManager;

class ObstacleLogic : public engine::Component {
public:
    static constexpr float kBehindPlayerDistance = 10;
    static constexpr float kPassDistance = 1;
    static constexpr float kSpeedFactor = 5;
    // How long an explosion's copy stays before it is removed.
    static constexpr float kExplosionLifetime = 3;

    engine::AssetRef<engine::Template> explosion;
    bool behindPlayer = false;
    engine::Ref<GameManager> _gameManager;

    static void Describe(engine::TypeBuilder<ObstacleLogic>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineUpdate() override;

    // A copy of the explosion (none without one).
    engine::Ref<engine::Object> DoExplosion();
    // The shape shown: the index of the active child, -1 when none is.
    int ShownShape() const;

private:
    engine::Ref<GameManager> gameManager();
};

class ObstacleCollisionDetection : public engine::Component, public engine::ContactListener3D {
public:
    static inline const char* kPlayerName = "Player";
    static inline const char* kTriggerMessage = "OnTriggerEnter";

    static void Describe(engine::TypeBuilder<ObstacleCollisionDetection>& t);
    void EngineTriggerEnter(engine::Ref<engine::Collider3D> other) override { OnTriggerEnter(other); }
    // The hit test: only a collider of a "Player" object counts.
    void OnTriggerEnter(engine::Ref<engine::Collider3D> other);
};

}  // namespace Torvanel::Grindlow
