// A shake of a transform as a timed routine, run by the caller; the state is shared by
// every shake. Each frame the transform sits at its start position plus a random point of
// the unit sphere times the intensity, with its rotation's components jittered by a
// fifth of it, and the intensity falls by shakeDecay. An intensity of 0.1 lasts 50 frames.
//
//   engine::StartRoutine(this, CameraShake::Shake(camera, 0.1f));
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Camera;
class Renderer;
}

namespace Torvanel::Plimsor {

class CameraShake {
public:
    CameraShake() = delete;
    static inline engine::Vec3 originPosition{0};
    static inline engine::Quat originRotation{1, 0, 0, 0};
    static inline float shakeDecay = 0.002f;
    static inline float shakeIntensity = 0;

    static engine::Routine Shake(engine::Ref<engine::Object> target, float intensity = 0.3f);
};

class RendererExtensions {
public:
    RendererExtensions() = delete;
    // The renderer's world bounds meet the camera's view frustum.
    static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);
};

}  // namespace Torvanel::Plimsor
