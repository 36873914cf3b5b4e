/*
 * Shows and hides two tutorial hints, each a text and a frame sharing one index. The public In and
 * Out methods choose the start and end values, and Animate runs the two tweens. Text and frame are
 * handled separately, so one still moves when the other is missing.
 */
#include "games/counter-orbit/CanvasTuto.h"

#include "engine/tween/Tween.h"
#include "games/counter-orbit/Util.h"

namespace Torvanel::Kernwick {

using namespace engine;

void CanvasTuto::Describe(TypeBuilder<CanvasTuto>& t) {
    t.Field("textToFade", &CanvasTuto::textToFade);
    t.Field("rectTransformToScale", &CanvasTuto::rectTransformToScale);
    t.Field("time", &CanvasTuto::time);
    // The cast picks the overload that takes an index; the bare name would be ambiguous.
    t.Method("DOTutoAnimIn", static_cast<void (CanvasTuto::*)(int)>(&CanvasTuto::DOTutoAnimIn));
    t.Method("DOTutoAnimOut", static_cast<void (CanvasTuto::*)(int)>(&CanvasTuto::DOTutoAnimOut));
    t.Method("DOTutoAnimInLeft", &CanvasTuto::DOTutoAnimInLeft);
    t.Method("DOTutoAnimInRight", &CanvasTuto::DOTutoAnimInRight);
    t.Method("DOTutoAnimOutLeft", &CanvasTuto::DOTutoAnimOutLeft);
    t.Method("DOTutoAnimOutRight", &CanvasTuto::DOTutoAnimOutRight);
    // Both hints (by name: the versions without a number).
    t.Method("DOTutoAnimInBoth", static_cast<void (CanvasTuto::*)()>(&CanvasTuto::DOTutoAnimIn));
    t.Method("DOTutoAnimOutBoth", static_cast<void (CanvasTuto::*)()>(&CanvasTuto::DOTutoAnimOut));
}

void CanvasTuto::EngineStart() {
    // Off the phone the scene's wording gives way to the arrow-key hints.
    if (!Platform::IsMobile()) {
        if (auto t = TextAt(0)) t->SetText(kDesktopLeft);
        if (auto t = TextAt(1)) t->SetText(kDesktopRight);
    }
    for (auto& r : rectTransformToScale)
        if (r) r->transform().SetLocalScale({1, 1, 1});
}

// An index outside the list gives an empty reference, which callers skip, so the two lists may
// differ in length.
Ref<Text> CanvasTuto::TextAt(int num) const {
    return num >= 0 && size_t(num) < textToFade.size() ? textToFade[size_t(num)] : Ref<Text>();
}

Ref<RectTransform> CanvasTuto::RectAt(int num) const {
    return num >= 0 && size_t(num) < rectTransformToScale.size() ? rectTransformToScale[size_t(num)]
                                                                 : Ref<RectTransform>();
}

void CanvasTuto::Animate(int num, float alphaFrom, float alphaTo, float scaleTo) {
    if (auto text = TextAt(num)) {
        Util::SetAlpha(*text, alphaFrom);
        // A hint reversed halfway still has a running fade, which would compete with the new one
        // for the alpha.
        Tweens::Kill(text);
        Ref<Text> h = text;
        Tweens::To(
            h, [h] { return h ? h->Alpha() : 0.0f; },
            [h](const float& a) {
                // The text may be gone before the tween ends, so each step tests the reference.
                if (h) h->SetAlpha(a);
            },
            alphaTo, time)
            .SetUnscaled()
            .SetLink(this);
    }
    if (auto rect = RectAt(num)) {
        Tweens::Kill(rect->object());
        // Only the end width is given, so the tween starts from the present one; DOTutoAnimIn
        // therefore sets 0.3 beforehand.
        Tweens::ScaleX(rect->object(), scaleTo, time).SetUnscaled().SetLink(this);
    }
}

void CanvasTuto::DOTutoAnimIn(int num) {
    if (auto rect = RectAt(num)) Util::SetScaleX(*rect, 0.3f);
    Animate(num, 0, 1, 1);
}

void CanvasTuto::DOTutoAnimOut(int num) {
    auto text = TextAt(num);
    // A hint already faded out is left alone, since Animate would first set its alpha back to 1
    // and make it flash.
    if (text && text->Alpha() == 0) return;
    Animate(num, 1, 0, 0.3f);
}

void CanvasTuto::DOTutoAnimIn() {
    DOTutoAnimIn(0);
    DOTutoAnimIn(1);
}

void CanvasTuto::DOTutoAnimOut() {
    DOTutoAnimOut(0);
    DOTutoAnimOut(1);
}

}  // namespace Torvanel::Kernwick
