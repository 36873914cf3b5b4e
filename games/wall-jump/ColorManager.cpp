/*
 * Blends the background sprite between random colours, copies its colour to menu buttons and fits
 * a sprite to the camera. The buttons poll the sprite every frame, so they follow a blend without
 * being told of it.
 */
#include "games/wall-jump/ColorManager.h"

#include "engine/render/Camera.h"
#include "games/wall-jump/GameManager.h"
#include "games/wall-jump/Utils.h"

namespace Torvanel::Pelligrin {

using namespace engine;

// ---- the background colour cycle ----

void ColorManager::Describe(TypeBuilder<ColorManager>& t) {
    t.Field("sprite", &ColorManager::sprite);
    t.Field("timeChangeColor", &ColorManager::timeChangeColor);
    t.Field("color", &ColorManager::color);
    t.Method("ChangeColor", &ColorManager::ChangeColor);
}

void ColorManager::EngineEnable() { StartRoutine(this, ChangeColor(), "ChangeColor"); }

void ColorManager::EngineDisable() { StopAllRoutines(this); }

Routine ColorManager::ChangeColor() {
    for (;;) {
        Color target = Utils::GetRandomColor();
        // Starts from the colour now shown, so there is no jump. The blend runs beside this loop,
        // and the wait below counts from its start; an interval shorter than the blend would let
        // two of them write the sprite at once.
        if (sprite) StartRoutine(this, DoLerp(sprite->color, target, 1), "DoLerp");
        co_await WaitSeconds(timeChangeColor);
    }
}

Routine ColorManager::DoLerp(Color from, Color to, float time) {
    float timer = 0;
    while (timer <= time) {
        timer += Time::DeltaTime();
        // A time of 0 takes the factor 1 instead of dividing by zero. The last step can pass 1,
        // for example 1.01 s of 1 s, hence the exact assignment after the loop.
        if (sprite) sprite->color = Lerp(from, to, time > 0 ? timer / time : 1);
        co_await NextFrame();
    }
    if (sprite) sprite->color = to;
}

// ---- menu buttons following the background ----

void UpdateButtonColor::Describe(TypeBuilder<UpdateButtonColor>& t) {
    t.Field("image", &UpdateButtonColor::image);
    t.Method("ChangeColor", &UpdateButtonColor::ChangeColor);
    t.Method("OnStarted", &UpdateButtonColor::OnStarted);
}

void UpdateButtonColor::EngineEnable() {
    GameManager::OnGameStarted.Add(this, &UpdateButtonColor::OnStarted);
    StartRoutine(this, ChangeColor(), "ChangeColor");
}

void UpdateButtonColor::EngineDisable() {
    // The event is static and outlives the component, so the handler has to be removed here.
    GameManager::OnGameStarted.Remove(this, &UpdateButtonColor::OnStarted);
    StopAllRoutines(this);
}

Routine UpdateButtonColor::ChangeColor() {
    for (;;) {
        auto colors = colorManager();
        if (image && colors && colors->sprite) image->color = FromColor32(ToColor32(colors->sprite->color));
        co_await NextFrame();
    }
}

void UpdateButtonColor::OnStarted() { StartRoutine(this, StopFollowing(), "StopFollowing"); }

Routine UpdateButtonColor::StopFollowing() {
    co_await WaitSeconds(5);
    // Ends the following and this routine too; the button keeps the last colour it copied until it
    // is enabled again.
    StopAllRoutines(this);
}

// ---- the background's size ----

void ResizeBackgroundSize::EngineStart() {
    auto sr = object().GetComponent<SpriteRenderer>();
    if (!sr) return;
    transform().SetLocalScale({1, 1, 1});
    auto camera = Camera::Main();
    if (!camera || !sr->sprite) return;
    Vec2 size = sr->sprite->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The view's height in world units; its width follows from the screen's proportions. With
    // orthographicSize 5 on a 1080 x 1920 screen the view is 5.625 x 10, so a 2 x 4 sprite is
    // scaled by 2.8125 and 2.5. The axes stretch separately, and only once, at the start.
    float h = 2 * camera->orthographicSize;
    transform().SetLocalScale({h / float(Screen::Height()) * float(Screen::Width()) / size.x, h / size.y, 1});
}

}  // namespace Torvanel::Pelligrin
