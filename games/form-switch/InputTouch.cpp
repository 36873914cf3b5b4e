/*
 * Polls the input once a frame and passes it on through two static events, so a listener needs no
 * reference to an instance. Down is raised before up, which keeps a click that begins and ends
 * within one frame in order.
 */
#include "games/form-switch/InputTouch.h"

#include "engine/input/Input.h"

namespace Torvanel::Cantreth {

using namespace engine;

void InputTouch::EngineUpdate() {
    bool down = false, up = false;
    if (Platform::IsMobile()) {
        const auto& touches = Input::Touches();
        if (!touches.empty()) {
            down = touches.front().phase == TouchPhase::Began;
            up = touches.front().phase == TouchPhase::Ended;
        }
    } else {
        down = Input::GetMouseButtonDown(0);
        up = Input::GetMouseButtonUp(0);
    }
    if (down) OnTouchedDown.Raise();
    if (up) OnTouchedUp.Raise();
}

}  // namespace Torvanel::Cantreth
