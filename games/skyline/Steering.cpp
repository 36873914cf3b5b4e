/*
 * Turns tilt and arrow keys into a steering pair and a lean, both measured against a rest
 * attitude. A reading of the device becomes a correction quaternion, which is stored, read back in
 * another scene and applied to later readings before they are scaled and clamped. The functions
 * keep no state between calls, so callers hold the attitude and the lean themselves.
 */
#include "games/skyline/Steering.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"

namespace Selvaran {

using namespace engine;

namespace {

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Clamped(float v) { return std::isfinite(v) ? Clamp(v, -1.0f, 1.0f) : 0.0f; }

}  // namespace

Vec3 TurnByQuat(const Quat& q, const Vec3& v) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return {(1 - 2 * (y * y + z * z)) * v.x + 2 * (x * y - w * z) * v.y + 2 * (x * z + w * y) * v.z,
            2 * (x * y + w * z) * v.x + (1 - 2 * (x * x + z * z)) * v.y + 2 * (y * z - w * x) * v.z,
            2 * (x * z - w * y) * v.x + 2 * (y * z + w * x) * v.y + (1 - 2 * (x * x + y * y)) * v.z};
}

Quat CalibrationFor(const Vec3& a) {
    // A free-falling phone (or a sensor that reports nothing) has no "down" to take.
    if (!Finite(a) || glm::length(a) < 1e-3f) return Quat(1, 0, 0, 0);
    // For a phone held so that a is (0, -1, 0), the inverse turns that reading back to (0, 0, -1),
    // leaving x and y at 0.
    return NormalizeQuat(InverseQuat(FromToRotation({0, 0, -1}, glm::normalize(a))));
}

Quat ReadCalibration() {
    const float x = Prefs::GetFloat(kQuatX), y = Prefs::GetFloat(kQuatY);
    const float z = Prefs::GetFloat(kQuatZ), w = Prefs::GetFloat(kQuatW);
    // One bad component discards all four, since the rest alone would describe another rotation.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(w)) return Quat(1, 0, 0, 0);
    return NormalizeQuat(MakeQuat(x, y, z, w));
}

void StoreCalibration(const Quat& q) {
    Prefs::SetFloat(kQuatX, q.x);
    Prefs::SetFloat(kQuatY, q.y);
    Prefs::SetFloat(kQuatZ, q.z);
    Prefs::SetFloat(kQuatW, q.w);
}

Steer ReadSteer(const Quat& calibration) {
    const Vec3 a = Input::Acceleration();
    // The keys are added before the turn, so the rest attitude turns their push along with the
    // tilt.
    const Vec3 v{Input::GetAxis("Horizontal") + a.x, Input::GetAxis("Vertical") + a.y, a.z};
    const Vec3 d = TurnByQuat(calibration, v);
    return {Clamped(3 * d.x), Clamped(3 * d.y)};
}

void Lean(float& xrotation, float& zrotation, const Steer& steer) {
    // With full steering from rest the lean goes -0.05, -0.075, -0.0875 and closes in on -0.1.
    zrotation = Lerp(zrotation, steer.x / -10.0f, 0.5f);
    xrotation = Lerp(xrotation, steer.y / -10.0f, 0.5f);
}

}  // namespace Selvaran
