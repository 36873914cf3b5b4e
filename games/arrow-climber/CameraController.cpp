/*
 * Steers the camera's height in the late update while two routines run beside it: the background
 * cycle, started once in EngineStart, and a shake on request. Follow and shake both write the
 * transform, so the shake keeps its own origin and puts the camera back there at its end. Without
 * an arrow set, the follow does nothing.
 */
#include "games/arrow-climber/CameraController.h"

#include <algorithm>

#include "games/arrow-climber/ArrowController.h"

namespace Brenwold {

using namespace engine;

std::vector<Color> CameraController::BackgroundColors() {
    const int rgb[9][3] = {{189, 38, 27}, {242, 110, 55}, {209, 188, 49}, {52, 123, 36},  {66, 187, 249},
                           {75, 85, 222},  {144, 40, 193}, {222, 84, 170}, {249, 89, 132}};
    std::vector<Color> out;
    for (const auto& c : rgb) out.emplace_back(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f);
    return out;
}

void CameraController::Describe(TypeBuilder<CameraController>& t) {
    t.Field("cameraMovingSpeed", &CameraController::cameraMovingSpeed);
    t.Field("offset", &CameraController::offset);
    t.Field("shakeDuration", &CameraController::shakeDuration);
    t.Field("shakeAmount", &CameraController::shakeAmount);
    t.Field("arrow", &CameraController::arrow);
    t.Method("ShakeCamera", &CameraController::ShakeCamera);
    t.Method("Shake", &CameraController::Shake);
}

void CameraController::EngineStart() {
    camera_ = object().GetComponent<Camera>();
    StartRoutine(this, ChangeColor(BackgroundColors()), "ChangeColor");
}

void CameraController::EngineLateUpdate() {
    if (!arrow) return;
    const float dt = Time::DeltaTime();
    Vec3 p = transform().Position();
    // The share of the gap covered in one frame is capped at 1, so a long frame lands on the
    // target rather than beyond it: at dt 0.25, 6 x dt is 1.5 and counts as 1.
    if (!arrow->circle && arrow->outOfBorder == true) {
        p.y += (arrow->transform().Position().y - p.y) * std::min(1.0f, 6 * dt);
    } else if (arrow->circle) {
        const float target = arrow->circle->transform().Position().y + offset;
        p.y += (target - p.y) * std::min(1.0f, cameraMovingSpeed * dt);
    } else {
        return;  // the arrow flies inside the view
    }
    transform().SetPosition(p);
}

void CameraController::ShakeCamera() { StartRoutine(this, "Shake"); }

Routine CameraController::Shake() {
    Vec3 origin = transform().Position();
    const float duration = shakeDuration;
    const float amount = shakeAmount;
    while (shakeDuration > 0) {
        // Past a view edge the follow is moving the height, so the origin takes it over; otherwise
        // the next line would pull the camera back.
        if (arrow && arrow->outOfBorder == true) origin.y = transform().Position().y;
        transform().SetPosition(origin + PointInUnitSphere() * shakeAmount);
        shakeDuration -= Time::DeltaTime();
        shakeAmount *= 0.95f;
        co_await NextFrame();
    }
    // The loop used both fields up, as countdown and as fading strength; the next shake starts
    // from the restored values.
    shakeDuration = duration;
    shakeAmount = amount;
    transform().SetPosition(origin);
}

Routine CameraController::ChangeColor(std::vector<Color> colors) {
    const int n = int(colors.size());
    if (n == 0) co_return;
    // The last colour is never the first one shown.
    int i = RandomInt(0, std::max(1, n - 1));
    if (camera_) camera_->backgroundColor = colors[size_t(i)];
    i = (i + 1) % n;
    co_await NextFrame();
    for (;;) {
        float t = 0;
        // The colour before i, wrapping round: with nine colours and i = 0, (0 + 9 - 1) % 9 gives
        // 8. One blend takes about ten seconds.
        const Color from = colors[size_t((i + n - 1) % n)];
        const Color to = colors[size_t(i)];
        while (t <= 1) {
            t += Time::DeltaTime() / 10;
            if (camera_) camera_->backgroundColor = Lerp(from, to, PingPong(t, 1));
            if (t > 1) i = (i + 1) % n;
            co_await NextFrame();
        }
    }
}

}  // namespace Brenwold
