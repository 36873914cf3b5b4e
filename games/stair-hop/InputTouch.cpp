/*
 * Polls the first touch and raises its events on the frame it begins. OnTouchScreen goes first, so
 * GameManager starts the run before the listeners to either half are called.
 */
#include "games/stair-hop/InputTouch.h"

#include "engine/input/Input.h"

namespace Torvanel::Plimsor {

namespace Input = engine::Input;

void InputTouch::Describe(engine::TypeBuilder<InputTouch>& t) {
    t.Method("_OnTouchLeft", &InputTouch::_OnTouchLeft);
    t.Method("_OnTouchRight", &InputTouch::_OnTouchRight);
}

void InputTouch::EngineUpdate() {
    if (Input::TouchCount() == 0) return;
    engine::Touch touch = Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    // On a screen 1080 wide, x 539 is left and 540 is right.
    if (touch.position.x < float(engine::Screen::Width()) / 2) _OnTouchLeft();
    else _OnTouchRight();
}

void InputTouch::_OnTouchLeft() {
    OnTouchScreen.Raise();
    OnTouchLeft.Raise();
}

void InputTouch::_OnTouchRight() {
    OnTouchScreen.Raise();
    OnTouchRight.Raise();
}

}  // namespace Torvanel::Plimsor
