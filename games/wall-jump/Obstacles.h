// Components that obstacles and other scene objects can carry.
#pragma once

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "games/wall-jump/ComponentHelper.h"

namespace Torvanel::Pelligrin {

// Switches its object off (back to its pool) once the ball has left it behind: checked
// when enabled and then every second; behind means no ball, or the ball more than
// size / 1.8 past it along the object's own up direction.
class CheckIfOutOfScreen : public ComponentHelper {
public:
    engine::Ref<engine::Renderer> m_renderer;
    float size = -1;  // the visible height, set at creation

    static void Describe(engine::TypeBuilder<CheckIfOutOfScreen>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    bool IsBehind();

private:
    engine::Routine Check();
};

// Switches its object off whenever the ball is more than 10 units away in the plane.
// Not for obstacles: they stand far ahead of the ball when placed.
class DesactivateIfPlayerFarAway : public ComponentHelper {
public:
    void EngineUpdate() override;
};

// Any body entering its trigger switches its object off and moves it to the origin.
class ObstacleDestroyer : public engine::Component, public engine::ContactListener2D {
public:
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

class DesactivateForSomePlatforms : public engine::Component {
public:
    void EngineCreate() override {}
};

}  // namespace Torvanel::Pelligrin
