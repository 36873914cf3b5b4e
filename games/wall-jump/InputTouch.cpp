/*
 * Turns the front entry of the touch list into one event per press; a finger held down raises
 * nothing more.
 */
#include "games/wall-jump/InputTouch.h"

#include "engine/input/Input.h"

namespace Torvanel::Pelligrin {

void InputTouch::EngineUpdate() {
    const auto& touches = engine::Input::Touches();
    if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began) OnTouchScreen.Raise();
}

}  // namespace Torvanel::Pelligrin
