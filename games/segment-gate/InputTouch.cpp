/*
 * Polls input once a frame and raises at most one event, even when a click and a key coincide, and
 * none while nobody is subscribed.
 */
#include "games/segment-gate/InputTouch.h"

#include "engine/input/Input.h"

namespace Torvanel::Drumbeck {

using namespace engine;

void InputTouch::EngineUpdate() {
    bool tapped = false;
    if (Platform::IsMobile() && !Platform::IsEditor()) {
        const auto& touches = Input::Touches();
        tapped = !touches.empty() && touches.front().phase == TouchPhase::Began;
    } else {
        tapped = Input::GetMouseButtonDown(0) || Input::AnyKeyDown();
    }
    if (tapped && OnTouchScreen.HasSubscribers()) OnTouchScreen.Raise();
}

}  // namespace Torvanel::Drumbeck
