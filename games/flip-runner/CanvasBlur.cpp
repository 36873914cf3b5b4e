/*
 * Scales two overlay images between a covering and a resting size. Creation sets the covering
 * scale at once, EngineStart tweens it down, and the static calls reach the current overlay
 * through self.
 */
#include "games/flip-runner/CanvasBlur.h"

#include "engine/tween/Tween.h"

namespace Torvanel::Ombrastel {

using namespace engine;

void CanvasBlur::Describe(TypeBuilder<CanvasBlur>& t) {
    t.Field("imageTop", &CanvasBlur::imageTop).Required();
    t.Field("imageBottom", &CanvasBlur::imageBottom).Required();
    t.Method("_DOAnimStart", &CanvasBlur::_DOAnimStart);
    t.Method("_DOAnimGameOver", &CanvasBlur::_DOAnimGameOver);
}

void CanvasBlur::EngineCreate() {
    self = this;
    if (imageTop) imageTop->transform().SetLocalScale(Vec3(kCovering));
    // The minus sign mirrors the image; ScaleTo keeps it, so the tween runs from -50 to -1.01
    // without passing through zero.
    if (imageBottom) imageBottom->transform().SetLocalScale(Vec3(-kCovering));
}

void CanvasBlur::EngineStart() { _DOAnimStart(); }

void CanvasBlur::ScaleTo(float scale) {
    if (imageTop) Tweens::Scale(imageTop->transform(), Vec3(scale), kTime).SetLink(this);
    if (imageBottom) Tweens::Scale(imageBottom->transform(), Vec3(-scale), kTime).SetLink(this);
}

void CanvasBlur::_DOAnimStart() { ScaleTo(kResting); }
void CanvasBlur::_DOAnimGameOver() { ScaleTo(kCovering); }

void CanvasBlur::DOAnimStart() {
    if (self) self->_DOAnimStart();
}

void CanvasBlur::DOAnimGameOver() {
    if (self) self->_DOAnimGameOver();
}

}  // namespace Torvanel::Ombrastel
