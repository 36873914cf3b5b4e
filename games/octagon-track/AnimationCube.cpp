/*
 * Hides the cube until DoPosition slides it to `position`. Enabling and disabling both stop the
 * slide and hide the cube, so a reused platform comes back without it.
 */
#include "games/octagon-track/AnimationCube.h"

namespace Torvanel::Farrowen {

using namespace engine;

void AnimationCube::Describe(TypeBuilder<AnimationCube>& t) {
    t.Field("cube", &AnimationCube::cube);
    t.Field("animTime", &AnimationCube::animTime);
    t.Field("position", &AnimationCube::position);
    t.Method("DoPosition", &AnimationCube::DoPosition);
}

void AnimationCube::EngineCreate() {
    // Read before a slide moves the cube, since this is the target each slide returns to.
    if (cube) position = cube->transform().LocalPosition();
    Hide();
}

void AnimationCube::EngineEnable() {
    StopAllRoutines(this);
    Hide();
}

void AnimationCube::EngineDisable() {
    StopAllRoutines(this);
    Hide();
}

void AnimationCube::Hide() {
    if (cube) cube->SetActive(false);
}

void AnimationCube::DoPosition() {
    Hide();
    StopAllRoutines(this);
    StartRoutine(this, Slide(), "Slide");
}

Routine AnimationCube::Slide() {
    if (!cube) co_return;
    const Vec3 start(50 * position.x, 50 * position.y, 0);
    cube->transform().SetLocalPosition(start);
    cube->SetActive(true);
    float timer = 0;
    while (timer <= animTime) {
        timer += Time::DeltaTime();
        float k = animTime > 0 ? Clamp01(timer / animTime) : 1.0f;
        // With a rest at (0, -2, 0) the start is (0, -100, 0), and halfway through the cube is at
        // (0, -51, 0).
        if (cube) cube->transform().SetLocalPosition(start + (position - start) * k);
        co_await NextFrame();
    }
    if (cube) cube->transform().SetLocalPosition(position);
}

}  // namespace Torvanel::Farrowen
