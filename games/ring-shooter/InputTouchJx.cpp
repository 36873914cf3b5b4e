/*
 * Polls the input every frame and raises the static OnTouchScreen event at most once per update,
 * so listeners hear of a new press but not of a held or second finger.
 */
#include "games/ring-shooter/InputTouchJx.h"

#include "engine/input/Input.h"

namespace ring_shooter {

using namespace engine;

void InputTouchJx::Describe(TypeBuilder<InputTouchJx>& t) { t.Field("BLOCK_INPUT", &InputTouchJx::BLOCK_INPUT); }

void InputTouchJx::EngineUpdate() {
    if (BLOCK_INPUT) return;
    if (Platform::IsMobile()) {
        if (Input::TouchCount() > 0) {
            Touch t = Input::GetTouch(0);
            if (t.phase == TouchPhase::Began) OnTouchScreen.Raise(t.position);
        }
    } else if (Input::GetMouseButtonDown(0)) {
        OnTouchScreen.Raise(Input::MousePosition());
    }
}

}  // namespace ring_shooter
