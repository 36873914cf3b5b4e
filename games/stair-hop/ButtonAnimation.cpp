#include "games/stair-hop/ButtonAnimation.h"

#include "engine/tween/Tween.h"
#include "games/stair-hop/CanvasManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void ButtonAnimation::Describe(TypeBuilder<ButtonAnimation>& t) {
    t.Field("interactable", &ButtonAnimation::interactable);
    t.Field("animTime", &ButtonAnimation::animTime);
}

void ButtonAnimation::EngineCreate() { restScale = transform().LocalScale().x; }

void ButtonAnimation::EnginePointerClick(const PointerEventData&) {
    if (!interactable) return;
    Ref<ButtonAnimation> self(this);
    // Down to half the rest size and back to the rest size, so that quick taps never
    // leave the button smaller.
    DoScale(0.5f * restScale, animTime, [self] {
        if (!self) return;
        if (auto canvas = FindObjectOfType<CanvasManager>()) canvas->OnClickedButton(Ref<Object>(&self->object()));
        if (self) self->DoScale(self->restScale, self->animTime);
    });
}

void ButtonAnimation::DoScale(float toS, float duration, std::function<void()> onDone) {
    Tweens::Kill(object());
    Vec3 s = transform().LocalScale();
    auto t = Tweens::Scale(object(), Vec3(toS, toS, s.z), duration).SetLink(this);
    if (onDone) t.OnComplete(std::move(onDone));
}

}  // namespace Torvanel::Plimsor
