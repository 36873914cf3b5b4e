// The piece: one of its shape objects is on at a time, in cycling order. Its collider
// (on a kinematic body; the hop loop moves it by tweens) meets a door cube's trigger as
// it passes that cube: the same shape colours the door and scores, another ends the run.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/physics3d/ContactListener3D.h"
#include "games/form-switch/Shape.h"

namespace Torvanel::Cantreth {

class GameManager;

class Player : public engine::Component, public engine::ContactListener3D {
public:
    SHAPE shape = SHAPE::SPHERE;                       // shown now, set by the shape object
    std::vector<engine::Ref<engine::Object>> shapes;   // in cycling order (scene data)
    int count = 0;                                     // index of the shape shown
    std::vector<engine::Ref<engine::Object>> shadows;  // scene data
    engine::Ref<GameManager> gameManager;              // found at creation

    static void Describe(engine::TypeBuilder<Player>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineTriggerEnter(engine::Ref<engine::Collider3D> other) override;

    // Every shape off, then the first one on.
    void DOActivate();
    // The next shape (every tap).
    void DOShape();
    void DODestactivate() { DisableAll(); }
    void DisableAll();
    void EnableShadows(bool _enable);

private:
    // Finds the manager and gives every shape the piece's colour, once.
    void FindManager();
};

}  // namespace Torvanel::Cantreth
