// Switches its own object off a fixed time (scaled) after it was switched on; switched
// on again, it counts afresh.
#pragma once

#include "engine/core/Core.h"

namespace Kestrune {

class DeactivateWithTime : public engine::Component {
public:
    float timeToDeactive = 2;

    static void Describe(engine::TypeBuilder<DeactivateWithTime>& t);
    void EngineEnable() override;
    engine::Routine Countdown();
};

}  // namespace Kestrune
