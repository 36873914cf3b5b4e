/*
 * Fades the score text and the background to a palette colour picked at random. The manager starts
 * a change at each run start, and a bounce count that reaches ChangeEach starts one too; the fade
 * is a routine that advances once per frame. Overlapping fades share CurrentColor, so each one
 * blends from what the other last wrote.
 */
#include "games/ring-paddle/qv_ColorChanger.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"

namespace Dunmerric {

using namespace engine;

void qv_ColorChanger::Describe(TypeBuilder<qv_ColorChanger>& t) {
    t.Field("ChangeEach", &qv_ColorChanger::ChangeEach);
    t.Field("ColorPalette", &qv_ColorChanger::ColorPalette);
    t.Field("ScoreText", &qv_ColorChanger::ScoreText).Required();
    t.Field("Background", &qv_ColorChanger::Background).Required();
    t.Field("ChangeColorSound", &qv_ColorChanger::ChangeColorSound);
    t.Field("Count", &qv_ColorChanger::Count);
    t.Field("CurrentColorID", &qv_ColorChanger::CurrentColorID);
    t.Field("CurrentColor", &qv_ColorChanger::CurrentColor);
    t.Method("ChangeColor", &qv_ColorChanger::ChangeColor);
    t.Method("CrossFadeColor", &qv_ColorChanger::CrossFadeColor);
    t.Method("OnBounce", &qv_ColorChanger::OnBounce);
    t.Method("OnGameOver", &qv_ColorChanger::OnGameOver);
}

void qv_ColorChanger::EngineCreate() { Source = object().GetComponent<AudioSource>(); }

void qv_ColorChanger::ChangeColor() {
    // No palette, no colour to fade to: the scene keeps its colours.
    if (ColorPalette.empty()) {
        Log::Warning(LogName() + ": the colour palette is empty; no colour change");
        return;
    }
    if (ChangeColorSound && Source) {
        Source->clip = ChangeColorSound;
        Source->Play();
    }
    StartRoutine(this, CrossFadeColor());
}

Color qv_ColorChanger::GetDifferentColor() {
    const int n = int(ColorPalette.size());
    int index = RandomInt(0, n);
    // The redraws are bounded because a palette of one colour can only give index 0; that colour
    // is then returned again.
    for (int i = 0; i < kRedraws && index == CurrentColorID; ++i) index = RandomInt(0, n);
    CurrentColorID = index;
    return ColorPalette[size_t(index)];
}

Routine qv_ColorChanger::CrossFadeColor() {
    if (ColorPalette.empty()) co_return;
    ++Fades;
    const Color target = GetDifferentColor();
    float fraction = 0;
    while (fraction < 1) {
        fraction += kFadeStep;
        // Blending from the already blended colour closes a growing share of the gap: 0.005, then
        // 0.01, then 0.015. A single fade has about a third of the gap left after 20 frames,
        // though the loop runs for about 200.
        CurrentColor = Lerp(CurrentColor, target, fraction);
        Apply();
        co_await NextFrame();
    }
    CurrentColor = target;
    --Fades;
}

void qv_ColorChanger::Apply() {
    if (ScoreText) ScoreText->SetColor(CurrentColor);
    if (Background) Background->SetColor(CurrentColor);
}

// With ChangeEach at 5, the fifth return starts a fade and the count begins again at 0.
void qv_ColorChanger::OnBounce() {
    Count = SaturatingAdd(Count, 1);
    if (Count >= ChangeEach) {
        ChangeColor();
        Count = 0;
    }
}

void qv_ColorChanger::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["fades"] = Fades;
}

}  // namespace Dunmerric
