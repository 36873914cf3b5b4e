// The grid dodger's small pieces: the black dot that flies across the grid along its
// lane, the blue point dot that turns where it waits, and the "+2" popup that rises from
// a taken point dot and goes.
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace grid_swipe {

class DotEnemy : public engine::Component {
public:
    static constexpr float kGone = 15;  // removed beyond this, on either axis

    // ---- scene data ----
    std::string direction = "down";  // "down", "up", "right" or "left"; set at start from where it is
    float speed = 3;                 // units per second

    static void Describe(engine::TypeBuilder<DotEnemy>& t);
    void EngineStart() override;
    void EngineUpdate() override;
};

class DotPoint : public engine::Component {
public:
    static constexpr float kTurn = 50;  // degrees per second about the axis facing the viewer

    static void Describe(engine::TypeBuilder<DotPoint>& t) { (void)t; }
    void EngineUpdate() override;
};

class PlusOne : public engine::Component {
public:
    static constexpr float kLife = 0.5f;

    engine::Ref<engine::Object> player;
    float verticalValue = 0;

    static void Describe(engine::TypeBuilder<PlusOne>& t);
    void EngineStart() override;
    void EngineUpdate() override;
};

}  // namespace grid_swipe
