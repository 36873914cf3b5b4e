/*
 * Sizes the background from the camera and keeps an overlay sprite blinking between its base
 * colour and a random one. EngineCreate settles the colours, EngineStart sets the size and starts
 * the blink, and DOBlink then keeps itself going through the tweens' completion calls.
 */
#include "games/segment-gate/Background.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "games/segment-gate/GameManager.h"
#include "games/segment-gate/Util.h"

namespace Torvanel::Drumbeck {

using namespace engine;

void Background::Describe(TypeBuilder<Background>& t) {
    t.Field("colors", &Background::colors);
    t.Field("srToBlink", &Background::srToBlink).Required();
    t.Field("originalColor", &Background::originalColor);
    t.Field("alpha", &Background::alpha);
    t.Method("SetSize", &Background::SetSize);
    t.Method("DOBlink", &Background::DOBlink);
}

void Background::EngineCreate() {
    if (auto gm = FindObjectOfType<GameManager>()) colors = gm->colors;
    Util::Shuffle(colors);
    auto own = object().GetComponent<SpriteRenderer>();
    originalColor = (own ? own->color : Color::White()).WithAlpha(alpha);
    if (srToBlink) srToBlink->color = originalColor;
}

void Background::EngineStart() {
    SetSize();
    DOBlink();
}

void Background::SetSize() {
    // The shorter side sets a square: a 6 by 10 view gives a scale of 6 both ways.
    const float m = std::min(Util::GetCamWidth(), Util::GetCamHeight());
    transform().SetLocalScale({m, m, 0});
}

void Background::DOBlink() {
    if (colors.empty() || !srToBlink) return;
    // Shuffling and taking the front picks a random colour, which may be the same one twice
    // running.
    Util::Shuffle(colors);
    Ref<SpriteRenderer> overlay = srToBlink;
    auto get = [overlay] { return overlay ? overlay->color : Color::Clear(); };
    auto set = [overlay](const Color& c) {
        if (overlay) overlay->color = c;
    };
    Tweens::To(overlay->object(), get, set, colors.front().WithAlpha(alpha), 0.08f)
        .SetLink(this)
        .OnComplete([self = Ref<Background>(this), get, set] {
            // The component or its overlay may be gone when the tween ends; returning here ends
            // the blink.
            if (!self || !self->srToBlink) return;
            Tweens::To(self->srToBlink->object(), get, set, self->originalColor, 0.08f)
                .SetLink(self.Get())
                .OnComplete([self] {
                    // Starts the next round, so one blink takes about 0.16 s: 0.08 out and 0.08
                    // back.
                    if (self) self->DOBlink();
                });
        });
}

}  // namespace Torvanel::Drumbeck
