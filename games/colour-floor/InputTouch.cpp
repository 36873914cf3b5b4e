/*
 * Turns the first touch of a frame into a static event: a side when it begins, `none` when it
 * ends, while further fingers are ignored.
 */
#include "games/colour-floor/InputTouch.h"

#include "engine/input/Input.h"

namespace Torvanel::Mirrowel {

using namespace engine;

void InputTouch::EngineUpdate() {
    if (!Platform::IsMobile() && !Platform::IsEditor()) return;
    const auto& touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& t = touches.front();
    if (t.phase == TouchPhase::Ended) {
        if (OnTouched.HasSubscribers()) OnTouched.Raise(TouchDirection::none);
    } else if (t.phase == TouchPhase::Began) {
        // The halving is on integers: at width 101 the limit is 50, so x = 50 counts as right.
        const auto td = t.position.x < float(Screen::Width() / 2) ? TouchDirection::left : TouchDirection::right;
        if (OnTouched.HasSubscribers()) OnTouched.Raise(td);
    }
}

}  // namespace Torvanel::Mirrowel
