// Where a world point shows on a canvas: the position to give a UI element so that it
// sits over that point, by the canvas's drawing mode.
#pragma once

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace planet_guard {

struct qv_Extensions {
    // Overlay canvas: the point's screen position. Camera canvas: the screen position
    // turned into a point of the canvas's plane, in world space. World canvas: the origin.
    static engine::Vec3 CalculatePositionFromTransformToRectTransform(const engine::Canvas& canvas,
                                                                     const engine::Vec3& position,
                                                                     const engine::Camera& camera);
};

}  // namespace planet_guard
