/*
 * Shakes a transform frame by frame around the pose it had when the routine began, and tests a
 * renderer's bounds against a camera.
 */
#include "games/stair-hop/CameraShake.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Torvanel::Plimsor {

using namespace engine;

Routine CameraShake::Shake(Ref<Object> target, float intensity) {
    if (!target) co_return;
    originPosition = target->transform().Position();
    originRotation = target->transform().Rotation();
    shakeIntensity = intensity;
    while (shakeIntensity > 0) {
        // The target can be destroyed while the routine waits for the next frame, so it is tested
        // again on each pass.
        if (!target) co_return;
        Transform& t = target->transform();
        t.SetPosition(originPosition + PointInUnitSphere() * shakeIntensity);
        // At intensity 0.1 each rotation component moves by at most 0.02.
        float s = shakeIntensity;
        float x = originRotation.x + RandomFloat(-s, s) * 0.2f;
        float y = originRotation.y + RandomFloat(-s, s) * 0.2f;
        float z = originRotation.z + RandomFloat(-s, s) * 0.2f;
        float w = originRotation.w + RandomFloat(-s, s) * 0.2f;
        t.SetRotation(MakeQuat(x, y, z, w));
        // This sets the length: the default intensity of 0.3 falls by 0.002 a frame and lasts
        // about 150 frames.
        shakeIntensity -= shakeDecay;
        co_await NextFrame();
    }
}

bool RendererExtensions::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.Sees(renderer.WorldBounds());
}

}  // namespace Torvanel::Plimsor
