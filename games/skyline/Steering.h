// Tilt steering shared by the craft and the menu's camera.
//
// The rest attitude is a quaternion stored as the floats "quadx", "quady", "quadz" and
// "quadw". The menu takes it from the device acceleration (the inverse of the shortest
// rotation from (0, 0, -1) onto the acceleration's direction), so that turning a later
// acceleration by it maps the rest attitude onto (0, 0, -|a|) and the steering reads 0
// while the phone is held as it was then. Nothing stored yet (four zeros) means no
// correction.
//
//   Quat rest = Selvaran::ReadCalibration();
//   Selvaran::Steer s = Selvaran::ReadSteer(rest);   // s.x, s.y in [-1, 1]
#pragma once

#include "engine/core/Math.h"

namespace Selvaran {

inline constexpr const char* kQuatX = "quadx";
inline constexpr const char* kQuatY = "quady";
inline constexpr const char* kQuatZ = "quadz";
inline constexpr const char* kQuatW = "quadw";

// v turned by q through the rotation matrix of q's raw components; (0, 0, 0, 0) leaves
// v unchanged.
engine::Vec3 TurnByQuat(const engine::Quat& q, const engine::Vec3& v);

// The rest attitude for a device acceleration `a`: the identity when `a` has no usable
// direction (about zero, or not finite), else the inverse of the rotation that turns
// (0, 0, -1) into a's direction. Always a unit quaternion.
engine::Quat CalibrationFor(const engine::Vec3& a);

// The stored rest attitude, normalised: the identity when nothing (or nothing finite)
// is stored.
engine::Quat ReadCalibration();
void StoreCalibration(const engine::Quat& q);

struct Steer {
    float x = 0;  // sideways, -1 (left) .. 1 (right)
    float y = 0;  // vertical, -1 (down) .. 1 (up)
};
// The steering of this frame: the "Horizontal" and "Vertical" axes added to the device
// acceleration's x and y, turned by `calibration`, times 3, clamped to [-1, 1].
Steer ReadSteer(const engine::Quat& calibration);

// The lean that follows the steering: each component moves half way towards
// -steer / 10 at every call.
void Lean(float& xrotation, float& zrotation, const Steer& steer);

}  // namespace Selvaran
