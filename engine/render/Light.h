// Light: the scene's directional light (lit materials use the first enabled one, in
// scene order). It shines along its object's forward axis. Without one, lit
// materials get a soft light from above and in front.
#pragma once

#include "engine/core/Core.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1;

    static void Describe(TypeBuilder<Light>& t);
    static Ref<Light> Active();
    Vec3 Direction() const { return transform().Forward(); }

    void EngineEnable() override;
    void EngineDisable() override;
};

}  // namespace engine
