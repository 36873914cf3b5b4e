// Tween shortcuts for UI elements, on the tween library's generic To():
//
//   Tweens::AnchorPosX(panel, 0, 0.4f).SetEase(Ease::InQuad);
//   Tweens::Fade(group, 0, 1);                 // canvas-group alpha
//   Tweens::Fade(text, 0.5f, 1);               // image or text alpha
//   Tweens::FillAmount(timer, 0, 10).SetEase(Ease::Linear);
//
// Canvas local x and y and the x scale of a UI rectangle are transform tweens
// (Tweens::LocalMoveX, Tweens::ScaleX on the element's object).
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine::Tweens {

inline Tween AnchorPos(RectTransform& r, const Vec2& to, float duration) {
    Ref<RectTransform> h(&r);
    return To<Vec2>(TweenTarget(&r.object()), [h] { return h->AnchoredPosition(); },
                    [h](const Vec2& v) { h->SetAnchoredPosition(v); }, to, duration);
}
inline Tween AnchorPosX(RectTransform& r, float to, float duration) {
    Ref<RectTransform> h(&r);
    return To<float>(TweenTarget(&r.object()), [h] { return h->AnchoredPosition().x; },
                     [h](float v) { h->SetAnchoredX(v); }, to, duration);
}
inline Tween AnchorPosY(RectTransform& r, float to, float duration) {
    Ref<RectTransform> h(&r);
    return To<float>(TweenTarget(&r.object()), [h] { return h->AnchoredPosition().y; },
                     [h](float v) { h->SetAnchoredY(v); }, to, duration);
}
// Colour and alpha of an image, a text or a toolkit widget.
inline Tween Color(Graphic& g, const engine::Color& to, float duration) {
    Ref<Graphic> h(&g);
    return To<engine::Color>(TweenTarget(&g.object()), [h] { return h->color; },
                             [h](const engine::Color& c) { h->SetColor(c); }, to, duration);
}
inline Tween Fade(Graphic& g, float alpha, float duration) {
    Ref<Graphic> h(&g);
    return To<float>(TweenTarget(&g.object()), [h] { return h->color.a; }, [h](float a) { h->SetAlpha(a); }, alpha,
                     duration);
}
inline Tween Fade(CanvasGroup& g, float alpha, float duration) {
    Ref<CanvasGroup> h(&g);
    return To<float>(TweenTarget(&g.object()), [h] { return h->alpha; }, [h](float a) { h->alpha = a; }, alpha,
                     duration);
}
inline Tween FillAmount(UiImage& i, float to, float duration) {
    Ref<UiImage> h(&i);
    return To<float>(TweenTarget(&i.object()), [h] { return h->fillAmount; },
                     [h](float v) { h->SetFillAmount(v); }, to, duration);
}

}  // namespace engine::Tweens
