/*
 * Polls the engine's input at each update and raises static events, so listeners need no instance
 * but must unsubscribe themselves.
 */
#include "games/counter-orbit/InputTouch.h"

#include "engine/input/Input.h"

namespace Torvanel::Kernwick {

using namespace engine;

void InputTouch::Down(TouchDirection td) {
    if (OnTouchedDown.HasSubscribers()) OnTouchedDown.Raise(td);
}

void InputTouch::Up() {
    if (OnTouchedUp.HasSubscribers()) OnTouchedUp.Raise();
}

void InputTouch::EngineUpdate() {
    if (Platform::IsMobile()) {
        if (Input::TouchCount() == 0) return;
        Touch t = Input::GetTouch(0);
        // Only touch 0 is read; on a screen 1000 wide, x 499 is left and 500 is right.
        if (t.phase == TouchPhase::Ended) Up();
        else if (t.phase == TouchPhase::Began)
            Down(t.position.x < 0.5f * float(Screen::Width()) ? TouchDirection::left : TouchDirection::right);
        return;
    }
    // Arrows come before AnyKeyDown, which would otherwise report them as none.
    if (Input::GetKeyDown(Key::Left)) Down(TouchDirection::left);
    else if (Input::GetKeyDown(Key::Right)) Down(TouchDirection::right);
    else if (Input::GetKeyUp(Key::Left) || Input::GetKeyUp(Key::Right)) Up();
    else if (Input::AnyKeyDown()) Down(TouchDirection::none);
}

}  // namespace Torvanel::Kernwick
