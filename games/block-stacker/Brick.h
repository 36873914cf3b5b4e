// Every block of the stacker (placed blocks and falling pieces) and the two podium
// components that take the tower's colour.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Renderer;
}

namespace Torvanel::Sablonne {

class Brick : public engine::Component {
public:
    engine::Ref<engine::Renderer> r;  // the block's renderer

    static void Describe(engine::TypeBuilder<Brick>& t);
    void EngineEnable() override;
    void EngineDisable() override;

    // A falling piece: once a second, deactivated as soon as no camera sees it.
    void CheckFallingObject();
    engine::Routine CheckFallingObjectRoutine();
};

// At start, its own material colour takes the colour of the tower's base with its own alpha.
class SetAlphaPodium : public engine::Component {
public:
    float alpha = 1;

    static void Describe(engine::TypeBuilder<SetAlphaPodium>& t);
    void EngineStart() override;
};

// At start, its own material colour takes the colour of the tower's base, alpha included.
class SetColorPodium : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SetColorPodium>& t);
    void EngineStart() override;
};

}  // namespace Torvanel::Sablonne
