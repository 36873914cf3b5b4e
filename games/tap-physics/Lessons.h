// The tutorial overlay: a pointer line and three texts (a first hint, a tap hint and a
// closing message) that fade in and out on a timetable and wait for the player to tap a
// marked object. The marked objects carry the same component with `TapBox` set and
// report their taps to the overlay on `SendCall`. The overlay changes nothing in the
// level.
#pragma once

#include "engine/core/Core.h"
#include "engine/pointer/ColliderPointer.h"

namespace tap_physics {

class Lessons : public engine::Component, public engine::ColliderPointerListener {
public:
    static constexpr float kFadeStep = 0.05f;  // alpha per frame
    static constexpr double kStartWait = 3;

    engine::Ref<engine::Object> LinePGO, TextPGO, TextTGO, TextGGO;
    int Process = 0;  // 0 idle, 1 hint in, 2 hint out, 3 line in, 4 waiting, 6 tap hint out, 7/8 message in/out
    int Message = 0;  // above 1: the first hint leaves on its own after 2 s
    int MessageBox = 0;  // taps reported by the tap boxes
    int TimeTapBox = 0;  // seconds between the first hint and the tap hint
    bool TapBox = false;
    engine::Ref<engine::Object> SendCall;
    engine::Color TempColor;

    static void Describe(engine::TypeBuilder<Lessons>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineMouseDown() override;
    void OnTouchDown();
    void TimePause();

    engine::Routine StartSequence();
    engine::Routine StepAfter(double seconds, int step);

private:
    // Changes the alpha of the line and of `text` by `delta`.
    void Fade(const engine::Ref<engine::Object>& text, float delta);
    void Later(double seconds, int step);
};

}  // namespace tap_physics
