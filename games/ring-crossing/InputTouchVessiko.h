// Touch events of the ring cross. On a phone: the first touch, down on the left or the
// right half of the screen, and up. Elsewhere: the left and right arrows, or any other
// key or mouse button (direction none).
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Vessiko {

enum class TouchDirection { none = 0, left = 1, right = 2 };

class InputTouchVessiko : public engine::Component {
public:
    using OnTouchDown = engine::Event<TouchDirection>;
    using OnTouchUp = engine::Event<>;
    static inline OnTouchDown OnTouchedDown;
    static inline OnTouchUp OnTouchedUp;

    static void Describe(engine::TypeBuilder<InputTouchVessiko>& t) { (void)t; }
    void EngineUpdate() override;

private:
    static void Down(TouchDirection td);
    static void Up();
};

}  // namespace Torvanel::Vessiko
