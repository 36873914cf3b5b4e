// Taps of the gate flapper: every frame in which, on a phone, the first touch has just
// begun, or elsewhere the left mouse button or any key went down, raises OnTouchScreen.
// The desktop's mouse is the pointer and touch 0, so a click and a key both flap.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Drumbeck {

class InputTouch : public engine::Component {
public:
    using TouchScreen = engine::Event<>;
    static inline TouchScreen OnTouchScreen;

    static void Describe(engine::TypeBuilder<InputTouch>& t) { (void)t; }
    void EngineUpdate() override;
};

}  // namespace Torvanel::Drumbeck
