/*
 * Shakes an object by placing it, frame after frame, at a random offset from where it stood when
 * the shake began. Origin and intensity are static, so shakes running together would overwrite
 * each other's origin and use up one intensity.
 */
#include "games/wall-jump/CameraShake.h"

#include "games/wall-jump/Utils.h"

namespace Torvanel::Pelligrin {

using namespace engine;

namespace {
// A point inside the unit sphere from the game's generator.
Vec3 InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls within the sphere, which spreads the
    // points evenly.
    for (;;) {
        Vec3 p(Utils::RandomRange(-1.0f, 1.0f), Utils::RandomRange(-1.0f, 1.0f), Utils::RandomRange(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}
}  // namespace

Routine CameraShake::Shake(Ref<Object> target, float intensity) {
    if (!target) co_return;
    originPosition = target->transform().Position();
    originRotation = target->transform().Rotation();
    shakeIntensity = intensity;
    while (shakeIntensity > 0) {
        // Checked again after each wait, as the target may have been destroyed meanwhile.
        if (!target) co_return;
        Transform& t = target->transform();
        t.SetPosition(originPosition + InsideUnitSphere() * shakeIntensity);
        float s = shakeIntensity;
        float x = originRotation.x + Utils::RandomRange(-s, s) * 0.2f;
        float y = originRotation.y + Utils::RandomRange(-s, s) * 0.2f;
        float z = originRotation.z + Utils::RandomRange(-s, s) * 0.2f;
        float w = originRotation.w + Utils::RandomRange(-s, s) * 0.2f;
        t.SetRotation(MakeQuat(x, y, z, w));
        // Falls per frame, not per second: the default 0.3 lasts about 150 frames, or 2.5 s at 60
        // frames per second.
        shakeIntensity -= shakeDecay;
        co_await NextFrame();
    }
}

}  // namespace Torvanel::Pelligrin
