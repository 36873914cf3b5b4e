// Taps of the form switch. Every frame: on a phone the first touch raises OnTouchedDown
// when it has just begun and OnTouchedUp when it has just ended; elsewhere the left mouse
// button does the same as it goes down and up. The automation pointer is both.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Cantreth {

class InputTouch : public engine::Component {
public:
    using OnTouchDown = engine::Event<>;
    using OnTouchUp = engine::Event<>;
    static inline OnTouchDown OnTouchedDown;
    static inline OnTouchUp OnTouchedUp;

    static void Describe(engine::TypeBuilder<InputTouch>& t) { (void)t; }
    void EngineUpdate() override;
};

}  // namespace Torvanel::Cantreth
