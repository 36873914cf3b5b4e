/*
 * Runs the touch gate and passes raw touches on to listeners. A press that gets through canInput
 * closes the gate, switches the UI event system off and starts a routine that opens both again
 * after the delay. The static flag and the event system are changed together, in
 * DisableTouchForDelay and EnableTouch.
 */
#include "games/ink-word-quiz/InputManager.h"

#include "engine/input/Input.h"
#include "games/ink-word-quiz/AudioManager.h"

namespace Wendrath {

using namespace engine;

// One string serves as the registered method name and as the routine's name; StopRoutine finds the
// pending reopening only if both calls use the same one.
static constexpr const char* kReopen = "EnbaleTouchAfterDelay";

void InputManager::Describe(TypeBuilder<InputManager>& t) {
    t.Field("eventSystem", &InputManager::eventSystem);
    t.Method("EnableTouch", &InputManager::EnableTouch);
    t.Method("DisableTouchForDelay", &InputManager::DisableTouchForDelay);
    t.Method(kReopen, &InputManager::EnbaleTouchAfterDelay);
    // The cast picks the overload without arguments, since the name alone would be ambiguous.
    t.Method("AddButtonTouchEffect", static_cast<void (InputManager::*)()>(&InputManager::AddButtonTouchEffect));
}

void InputManager::EngineCreate() {
    if (instance && instance.Get() != this) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    instance = Ref<InputManager>(this);
}

void InputManager::EngineUpdate() {
    if (instance.Get() != this) return;
    for (const Touch& t : Input::Touches()) {
        // A cancelled touch counts as a release, so a listener that saw the touch begin also hears
        // of its end.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            if (OnTouchUpEvent.HasSubscribers()) OnTouchUpEvent.Raise(t.position);
        } else if (t.phase == TouchPhase::Began) {
            if (OnTouchDownEvent.HasSubscribers()) OnTouchDownEvent.Raise(t.position);
        }
    }
    if (Input::GetKeyDown(Key::Escape) && OnBackButtonPressedEvent.HasSubscribers()) OnBackButtonPressedEvent.Raise();
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    if (!isTouchAvailable) return false;
    if (disableOnAvailable) DisableTouchForDelay(delay);
    return true;
}

void InputManager::DisableTouchForDelay(float delay) {
    isTouchAvailable = false;
    SetUiInput(false);
    // Drops a reopening that is still pending, so the latest call sets the time. Closed for 0.5 s
    // at 0 s and again at 0.3 s, the gate opens at 0.8 s; without the stop the first routine would
    // open it at 0.5 s.
    StopRoutine(this, kReopen);
    StartRoutine(this, EnbaleTouchAfterDelay(delay), kReopen);
}

Routine InputManager::EnbaleTouchAfterDelay(float delay) {
    co_await WaitSeconds(delay);
    EnableTouch();
}

void InputManager::EnableTouch() {
    isTouchAvailable = true;
    SetUiInput(true);
}

void InputManager::SetUiInput(bool on) {
    if (eventSystem) eventSystem->SetEnabled(on);
}

void InputManager::AddButtonTouchEffect() {
    if (auto audio = AudioManager::instance()) audio->PlayButtonClickSound();
}

void InputManager::AddButtonTouchEffect(Ref<Object>) { AddButtonTouchEffect(); }

// Without an instance the flag is only read, not closed, because there is no component to run the
// reopening routine.
bool InputManager::Gate() {
    if (instance) return instance->canInput(0.5f, true);
    return isTouchAvailable;
}

}  // namespace Wendrath
