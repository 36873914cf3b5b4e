// A steady turn of its object: `Direction` x `Speed` degrees a second about its own axes.
#pragma once

#include "engine/core/Core.h"

namespace Varnholt {

class qv_AutoRotation : public engine::Component {
public:
    float Speed = 2;
    engine::Vec3 Direction{0};

    static void Describe(engine::TypeBuilder<qv_AutoRotation>& t) {
        t.Field("Speed", &qv_AutoRotation::Speed);
        t.Field("Direction", &qv_AutoRotation::Direction);
    }
    void EngineUpdate() override {
        transform().Rotate(Direction * (engine::Time::DeltaTime() * Speed));
    }
};

}  // namespace Varnholt
