// A shake of a transform as a timed routine, run by the caller; the state is shared by
// every shake. Each frame the transform sits at its start position plus a random point of
// the unit sphere times the intensity, its rotation's components jittered by a fifth of
// the intensity (the engine keeps the rotation a unit one), and the intensity falls by
// shakeDecay. Nothing is restored at the end. An intensity of 0.1 lasts 50 frames.
//
//   engine::StartRoutine(this, CameraShake::Shake(cameraObject, 0.1f));
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Pelligrin {

class CameraShake {
public:
    CameraShake() = delete;
    static inline engine::Vec3 originPosition{0};
    static inline engine::Quat originRotation{1, 0, 0, 0};
    static inline float shakeDecay = 0.002f;
    static inline float shakeIntensity = 0;

    static engine::Routine Shake(engine::Ref<engine::Object> target, float intensity);
    static engine::Routine Shake(engine::Ref<engine::Object> target) { return Shake(target, 0.3f); }
};

}  // namespace Torvanel::Pelligrin
