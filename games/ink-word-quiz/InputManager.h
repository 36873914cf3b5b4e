// The input gate every button of the quiz passes through. A gated press closes the gate
// and switches the scene's UI event handling off, so that no button reacts until the
// gate opens again after the delay. The gate flag is static: it outlives the scene.
//
//   if (!InputManager::Gate()) return;   // canInput(0.5, true) on the scene's gate
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"

namespace Wendrath {

class InputManager : public engine::Component {
public:
    static inline engine::Ref<InputManager> instance;
    // The gate is open. Kept across scene loads.
    static inline bool isTouchAvailable = true;

    // Raised each frame only when something listens (nothing in the game does).
    static inline engine::Event<engine::Vec2> OnTouchDownEvent, OnTouchUpEvent;
    static inline engine::Event<engine::Vec2> OnMouseDownEvent, OnMouseUpEvent;  // never raised
    static inline engine::Event<> OnBackButtonPressedEvent;

    engine::Ref<engine::EventSystem> eventSystem;

    static void Describe(engine::TypeBuilder<InputManager>& t);
    void EngineCreate() override;
    void EngineUpdate() override;

    // False while the gate is closed. Open: true, and with `disableOnAvailable` the gate
    // closes for `delay` seconds.
    bool canInput(float delay, bool disableOnAvailable);
    // Closes the gate for `delay` seconds from now.
    void DisableTouchForDelay(float delay);
    engine::Routine EnbaleTouchAfterDelay(float delay);
    void EnableTouch();
    // The button click sound.
    void AddButtonTouchEffect();
    void AddButtonTouchEffect(engine::Ref<engine::Object> ignored);

    // canInput(0.5, true) on the scene's gate; without one, only the static flag counts.
    static bool Gate();

private:
    void SetUiInput(bool on);
};

}  // namespace Wendrath
