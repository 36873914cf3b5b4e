// One shape object, of the piece or of a cube's door. Switched on, it tells its piece
// (the Player among its parents) or its cube which shape is now shown.
#pragma once

#include "engine/core/Core.h"
#include "games/form-switch/Shape.h"

namespace Torvanel::Cantreth {

class Player;
class CubeElement;

class ShapeElement : public engine::Component {
public:
    SHAPE shape = SHAPE::SPHERE;    // the shape this object shows (scene data)
    engine::Ref<Player> player;     // found at creation; none on a door
    engine::Ref<CubeElement> cube;  // the door's cube (scene data); none on the piece

    static void Describe(engine::TypeBuilder<ShapeElement>& t);
    void EngineCreate() override;
    void EngineEnable() override;
};

}  // namespace Torvanel::Cantreth
