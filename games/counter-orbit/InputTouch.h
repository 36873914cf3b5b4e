// Touch events of the counter orbit. On a phone: the first touch, down on the left or
// the right half of the screen, and up. Elsewhere: the left and right arrows; any other
// key or mouse button is a touch of direction none, to which no dot reacts.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Kernwick {

enum class TouchDirection { none = 0, left = 1, right = 2 };

class InputTouch : public engine::Component {
public:
    using OnTouchDown = engine::Event<TouchDirection>;
    using OnTouchUp = engine::Event<>;
    static inline OnTouchDown OnTouchedDown;
    static inline OnTouchUp OnTouchedUp;

    static void Describe(engine::TypeBuilder<InputTouch>& t) { (void)t; }
    void EngineUpdate() override;

private:
    static void Down(TouchDirection td);
    static void Up();
};

}  // namespace Torvanel::Kernwick
