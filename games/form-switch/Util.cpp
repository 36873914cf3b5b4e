/*
 * Sets the frame timing, stops tweens and restarts the running scene, with a few random, UI and
 * camera helpers beside that. CleanMemory is the shared step: GameManager calls it when the scene
 * is created, and ReloadLevel calls it on both sides of the load request.
 */
#include "games/form-switch/Util.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace Torvanel::Cantreth {

using namespace engine;

void Util::ReloadLevel() {
    CleanMemory();
    const std::string scene = Scenes::ActiveName();
    Scenes::LoadAsync(scene);
    CleanMemory();
}

void Util::CleanMemory() {
    Tweens::KillAll();
    if (Platform::IsMobile()) {
        Time::SetTargetFrameRate(60);
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    } else {
        Time::SetTargetFrameRate(100);
        Time::SetFixedDeltaTime(0.01f);
    }
    // Depends on the fixed step just set, so it has to stay last: 0.05 s on a phone, 0.03 s
    // elsewhere.
    Time::SetMaximumDeltaTime(3 * Time::FixedDeltaTime());
}

double Util::GetRandomNumber(double minimum, double maximum) {
    // For the bounds 2 and 5, a draw of 0.5 gives 3.5.
    return minimum + (maximum - minimum) * random().NextDouble();
}

float Util::GetRandomNumber(float minimum, float maximum) {
    return minimum + (maximum - minimum) * float(random().NextDouble());
}

void Util::SetAlpha(Text& text, float alpha) { text.SetAlpha(alpha); }

void Util::SetScaleX(RectTransform& rect, float scale) {
    Vec3 s = rect.transform().LocalScale();
    s.x = scale;
    rect.transform().SetLocalScale(s);
}

float Util::GetOrthoMainCamWidth() {
    auto cam = Camera::Main();
    return cam ? cam->OrthographicWidth() : 0.0f;
}

float Util::GetOrthoMainCamHeight() {
    auto cam = Camera::Main();
    return cam ? cam->OrthographicHeight() : 0.0f;
}

}  // namespace Torvanel::Cantreth
