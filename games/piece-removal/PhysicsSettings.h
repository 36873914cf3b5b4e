// The game's physics settings, set by the scene that carries this component when it is
// created. Engine-wide settings go back to their defaults when another game's scene
// loads, so other games never see these.
#pragma once

#include "engine/core/Core.h"

namespace Kestrune {

class PhysicsSettings : public engine::Component {
public:
    engine::Vec2 gravity{0, -9.81f};

    static void Describe(engine::TypeBuilder<PhysicsSettings>& t) { t.Field("gravity", &PhysicsSettings::gravity); }
    void EngineCreate() override { engine::Settings().gravity2d = gravity; }
};

}  // namespace Kestrune
