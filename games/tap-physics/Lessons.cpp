/*
 * Runs the tutorial as a small state machine: Process names the current step, and EngineUpdate
 * fades the texts one alpha step per frame and decides when to move on. Timed moves come from
 * routines that write Process after a wait, so the start sequence can replace a step that is still
 * running. The same component on a tap box skips all of this and just raises MessageBox on the
 * overlay.
 */
#include "games/tap-physics/Lessons.h"

#include "games/tap-physics/Common.h"

namespace tap_physics {

using namespace engine;

void Lessons::Describe(TypeBuilder<Lessons>& t) {
    t.Field("LinePGO", &Lessons::LinePGO);
    t.Field("TextPGO", &Lessons::TextPGO);
    t.Field("TextTGO", &Lessons::TextTGO);
    t.Field("TextGGO", &Lessons::TextGGO);
    t.Field("Process", &Lessons::Process);
    t.Field("Message", &Lessons::Message);
    t.Field("MessageBox", &Lessons::MessageBox);
    t.Field("TimeTapBox", &Lessons::TimeTapBox);
    t.Field("TapBox", &Lessons::TapBox);
    t.Field("SendCall", &Lessons::SendCall);
    t.Field("TempColor", &Lessons::TempColor);
    t.Method("OnTouchDown", &Lessons::OnTouchDown);
    t.Method("TimePause", &Lessons::TimePause);
}

void Lessons::EngineStart() {
    if (!TapBox) StartRoutine(this, StartSequence(), "StartSequence");
}

Routine Lessons::StartSequence() {
    co_await WaitSeconds(kStartWait);
    SetActive(LinePGO, true);
    SetActive(TextPGO, true);
    Process = 1;
    // Counted from the moment the hint appears, so its fade-in is part of this wait.
    co_await WaitSeconds(double(TimeTapBox));
    SetActive(TextTGO, true);
    Process = 3;
}

Routine Lessons::StepAfter(double seconds, int step) {
    co_await WaitSeconds(seconds);
    Process = step;
}

void Lessons::Later(double seconds, int step) { StartRoutine(this, StepAfter(seconds, step)); }

void Lessons::EngineMouseDown() { OnTouchDown(); }

void Lessons::OnTouchDown() {
    // The overlay itself ignores taps; what counts is a tap on a box, passed to the overlay's
    // counter.
    if (!TapBox || !SendCall) return;
    if (auto overlay = SendCall->GetComponent<Lessons>()) ++overlay->MessageBox;
}

void Lessons::TimePause() { SetActive(TextPGO, false); }

void Lessons::Fade(const Ref<Object>& text, float delta) {
    AddAlpha(GraphicOn(LinePGO), delta);
    AddAlpha(GraphicOn(text), delta);
}

void Lessons::EngineUpdate() {
    if (TapBox) return;
    auto line = GraphicOn(LinePGO);
    switch (Process) {
        case 1:
            // The fallback of 1 makes an absent line count as fully shown, so the step can end;
            // fading out uses 0 for the same reason. From 0 to 1 takes about 20 frames.
            if (AlphaOf(line, 1) < 1) {
                Fade(TextPGO, kFadeStep);
            } else if (Message > 1) {
                // Idle during the wait; otherwise every following frame would start another
                // delayed step.
                Process = 0;
                Later(2, 2);
            }
            break;
        case 2:
            if (AlphaOf(line, 0) > 0) {
                Fade(TextPGO, -kFadeStep);
            } else {
                SetActive(TextPGO, false);
                Process = 0;
            }
            break;
        case 3:
            if (AlphaOf(line, 1) < 1) Fade(TextPGO, kFadeStep);
            else Process = 4;
            break;
        default:
            break;
    }
    // A tap that came earlier moves on in the same frame.
    if (Process == 4 && MessageBox >= 1) Process = 6;
    // A second switch, so that a step that became 6 just above is handled in this frame.
    switch (Process) {
        case 6:
            if (AlphaOf(GraphicOn(TextTGO), 0) > 0) {
                Fade(TextTGO, -kFadeStep);
            } else {
                Process = 0;
                Later(5, 7);
                SetActive(TextTGO, false);
                // Active at once, though step 7 begins to raise its alpha five seconds later.
                SetActive(TextGGO, true);
            }
            break;
        case 7:
            if (AlphaOf(GraphicOn(TextGGO), 1) < 1) {
                Fade(TextGGO, kFadeStep);
            } else {
                Process = 0;
                Later(1, 8);
            }
            break;
        case 8:
            if (AlphaOf(GraphicOn(TextGGO), 0) > 0) {
                Fade(TextGGO, -kFadeStep);
            } else {
                Process = 0;
                SetActive(TextGGO, false);
                SetActive(LinePGO, false);
                object().SetActive(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace tap_physics
