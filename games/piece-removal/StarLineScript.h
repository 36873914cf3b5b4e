// A star line of a level: the first time the player block enters it, it pays one game
// point and adds a star to the level's record.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"

namespace Kestrune {

class StarLineScript : public engine::Component, public engine::ContactListener2D {
public:
    int currentLevel = 0;
    int i = 0;

    static void Describe(engine::TypeBuilder<StarLineScript>& t);
    void EngineCreate() override { EngineStart(); }
    void EngineStart() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

}  // namespace Kestrune
