/*
 * Animates the button's scale with one routine at a time. Press sets its lock, squeezes through
 * DoScale and leaves the spring back to the completion callback; hover and selection use the same
 * DoScale, so the latest request wins.
 */
#include "games/octagon-track/ButtonAnimation.h"

namespace Torvanel::Farrowen {

using namespace engine;

void ButtonAnimation::Describe(TypeBuilder<ButtonAnimation>& t) {
    t.Field("_isClicked", &ButtonAnimation::_isClicked);
    t.Method("TurnIsClickedFalse", &ButtonAnimation::TurnIsClickedFalse);
}

void ButtonAnimation::isClicked(bool value) {
    _isClicked = value;
    if (value) Invoke(this, "TurnIsClickedFalse", kPressLock);
}

void ButtonAnimation::Press() {
    // One press can bring both pointer down and click; while the lock holds, the second is
    // ignored.
    if (_isClicked) return;
    isClicked(true);
    const float s = transform().LocalScale().x;
    Ref<ButtonAnimation> self(this);
    // From scale 1 this goes to 0.5, and the callback takes 0.5 x 2 back to 1.
    DoScale(s * 0.5f, kDuration, [self] {
        if (!self) return;
        // Back to twice the squeezed size, read again now.
        self->DoScale(self->transform().LocalScale().x * 2, kDuration);
    });
}

void ButtonAnimation::DoScale(float toS, float duration, std::function<void()> OnCompete) {
    StopAllRoutines(this);
    // On an inactive object the old animation is stopped and OnCompete is not called.
    if (!object().ActiveInHierarchy()) return;
    StartRoutine(this, Scale(toS, duration, std::move(OnCompete)), "Scale");
}

Routine ButtonAnimation::Scale(float toS, float duration, std::function<void()> OnCompete) {
    float timer = 0;
    const float from = transform().LocalScale().x;
    while (timer <= duration) {
        timer += Time::DeltaTime();
        float s = from + (toS - from) * (duration > 0 ? Clamp01(timer / duration) : 1.0f);
        transform().SetLocalScale({s, s, 0});
        co_await NextFrame();
    }
    transform().SetLocalScale({toS, toS, 0});
    if (OnCompete) OnCompete();
}

}  // namespace Torvanel::Farrowen
