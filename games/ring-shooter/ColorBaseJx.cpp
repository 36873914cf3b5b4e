/*
 * Applies theme colours to whatever targets sit on the component's own object. The targets are
 * looked up once at creation and each write tests them, so an object may carry just some of them.
 */
#include "games/ring-shooter/ColorBaseJx.h"

#include "games/ring-shooter/GameManagerJx.h"

namespace ring_shooter {

using namespace engine;

void ColorBaseJx::Describe(TypeBuilder<ColorBaseJx>& t) { t.Field("timeAnim", &ColorBaseJx::timeAnim); }

void ColorBaseJx::EngineCreate() {
    sr = object().GetComponent<SpriteRenderer>();
    cam = object().GetComponent<Camera>();
    im = object().GetComponent<UiImage>();
    txt = object().GetComponent<Text>();
}

void ColorBaseJx::EngineEnable() { GameManagerJx::OnColorChanged.Add(this, &ColorBaseJx::OnColorChanged); }
void ColorBaseJx::EngineDisable() { GameManagerJx::OnColorChanged.Remove(this, &ColorBaseJx::OnColorChanged); }

void ColorBaseJx::SetColor(Color c) {
    if (cam) cam->backgroundColor = c;
    if (sr) sr->color = c;
    if (im) im->SetColor(c);
    if (txt) txt->SetColor(c);
}

// Returning 0 at start-up makes the first theme appear at once instead of fading in from the
// scene's own colours.
float ColorBaseJx::ChangeDuration() const { return Time::RealTime() < 0.1 ? 0.0f : timeAnim; }

void ColorBaseJx::TweenColor(Color c, float time) {
    for (auto& t : tweens_) t.Kill();
    tweens_.clear();
    if (time <= 0) {
        // The qualified call bypasses the override. The bright and dark components' SetColor leads
        // back here with the same zero duration, so a virtual call would recurse without end.
        ColorBaseJx::SetColor(c);
        return;
    }
    auto add = [&](auto get, auto set) {
        tweens_.push_back(Tweens::To<Color>(TweenTarget(this), get, set, c, time).SetLink(this));
    };
    if (Ref<Camera> k = cam) add([k] { return k->backgroundColor; }, [k](const Color& v) { k->backgroundColor = v; });
    if (Ref<SpriteRenderer> s = sr) add([s] { return s->color; }, [s](const Color& v) { s->color = v; });
    if (Ref<UiImage> i = im) add([i] { return i->color; }, [i](const Color& v) { i->SetColor(v); });
    if (Ref<Text> x = txt) add([x] { return x->color; }, [x](const Color& v) { x->SetColor(v); });
}

}  // namespace ring_shooter
