/*
 * Keeps the camera's background colour going from one scene load to the next and changes it during
 * a run. The stored colour, or the first palette entry, is applied on creation and on enabling.
 * The game-start event then starts a chain in which each finished blend stores its colour and
 * starts the next one, until the game-over flag is found set.
 */
#include "games/stair-hop/ColorManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/GameManager.h"
#include "shared/ArrayPrefs.h"

namespace Torvanel::Plimsor {

using namespace engine;
using shared::ArrayPrefs;

void ColorManager::Describe(TypeBuilder<ColorManager>& t) {
    t.Field("colors", &ColorManager::colors);
    t.Field("timeChangeColor", &ColorManager::timeChangeColor);
    t.Field("isGameOver", &ColorManager::isGameOver);
    t.Method("ChangeColor", &ColorManager::ChangeColor);
}

void ColorManager::EngineCreate() { RestoreColor(); }

void ColorManager::EngineEnable() {
    RestoreColor();
    GameManager::OnGameStart.Add(this, &ColorManager::OnGameStart);
    GameManager::OnGameOverStarted.Add(this, &ColorManager::OnGameOverStarted);
}

void ColorManager::EngineDisable() {
    GameManager::OnGameStart.Remove(this, &ColorManager::OnGameStart);
    GameManager::OnGameOverStarted.Remove(this, &ColorManager::OnGameOverStarted);
}

// Blends only set the colour in the store; this writes the store out on quitting.
void ColorManager::EngineQuit() { Prefs::Save(); }

void ColorManager::RestoreColor() {
    auto camera = cam();
    if (!camera) return;
    // A value that is missing, short or unreadable counts as not stored: the first
    // palette colour, never a transparent black.
    Color stored;
    if (ArrayPrefs::TryGetColor(kBackgroundColor, stored)) camera->backgroundColor = stored;
    else if (!colors.empty()) camera->backgroundColor = colors[0];
}

void ColorManager::OnGameStart() {
    isGameOver = false;
    ChangeColor();
}

// One link of the chain: with the default wait of 10 s and a blend of 3 s, a new colour is
// complete every 13 s. The draw does not exclude the current colour, so a blend may show no
// change.
void ColorManager::ChangeColor() {
    auto camera = cam();
    if (!camera || colors.empty()) return;
    Color to = colors[size_t(RandomInt(0, int(colors.size())))];
    Ref<Camera> c(camera);
    Ref<ColorManager> self(this);
    Tweens::To<Color>(TweenTarget(&camera->object()), [c] { return c->backgroundColor; },
                      [c](const Color& v) { c->backgroundColor = v; }, to, 3)
        .SetEase(Ease::Linear)
        .SetDelay(timeChangeColor)
        .SetLink(this)
        .OnComplete([self, c] {
            ArrayPrefs::SetColor(kBackgroundColor, c->backgroundColor);
            // The flag is read only here, so a game over does not cut short a wait or blend in
            // progress; it just keeps the next one from starting.
            if (!self->isGameOver) self->ChangeColor();
        });
}

}  // namespace Torvanel::Plimsor
