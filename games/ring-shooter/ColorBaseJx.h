// Recolouring components of the ring shooter's themes. Each finds, on its own object,
// the targets it can recolour (a camera's background, a sprite, a canvas image, a canvas
// text) and follows the game manager's theme announcements while it is enabled: the
// bright component takes the theme's bright colour, the dark one its dark colour.
// Enabling does not apply the current theme; the next announcement does.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "games/ring-shooter/KqColorJx.h"

namespace ring_shooter {

class ColorBaseJx : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::UiImage> im;
    engine::Ref<engine::Text> txt;
    float timeAnim = 0.3f;

    static void Describe(engine::TypeBuilder<ColorBaseJx>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;

    // The base ignores announcements.
    virtual void OnColorChanged(KqColorJx c) { (void)c; }
    // Sets `c` at once on every target present.
    virtual void SetColor(engine::Color c);

protected:
    // Tweens every target present to `c` in `time` seconds (at once when time <= 0),
    // replacing this component's colour tweens still running.
    void TweenColor(engine::Color c, float time);
    // 0 during the first tenth of a second after start-up, else timeAnim.
    float ChangeDuration() const;

private:
    std::vector<engine::Tween> tweens_;
};

class ColorBrightLogicJx : public ColorBaseJx {
public:
    ColorBrightLogicJx() { timeAnim = 0.3f; }
    static void Describe(engine::TypeBuilder<ColorBrightLogicJx>& t) { (void)t; }
    void OnColorChanged(KqColorJx c) override { SetColor(c.colorBright); }
    void SetColor(engine::Color c) override { SetColor(c, ChangeDuration()); }
    void SetColor(engine::Color c, float time) { TweenColor(c, time); }
};

class ColorDarkLogicJx : public ColorBaseJx {
public:
    ColorDarkLogicJx() { timeAnim = 0.3f; }
    static void Describe(engine::TypeBuilder<ColorDarkLogicJx>& t) { (void)t; }
    void OnColorChanged(KqColorJx c) override { SetColor(c.colorDark); }
    void SetColor(engine::Color c) override { SetColor(c, ChangeDuration()); }
    void SetColor(engine::Color c, float time) { TweenColor(c, time); }
};

}  // namespace ring_shooter
