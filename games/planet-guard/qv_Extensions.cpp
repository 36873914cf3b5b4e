/*
 * Maps a world point to the position for a UI element by the canvas's effective render mode,
 * keeping no state between calls.
 */
#include "games/planet-guard/qv_Extensions.h"

namespace planet_guard {

using namespace engine;

Vec3 qv_Extensions::CalculatePositionFromTransformToRectTransform(const Canvas& canvas, const Vec3& position,
                                                                 const Camera& camera) {
    switch (canvas.EffectiveRenderMode()) {
        case CanvasRenderMode::ScreenSpaceOverlay:
            return camera.WorldToScreenPoint(position);
        case CanvasRenderMode::ScreenSpaceCamera: {
            const Vec3 screen = camera.WorldToScreenPoint(position);
            Vec2 local{0};
            ScreenPointToLocalPointInRectangle(canvas.transform(), Vec2{screen.x, screen.y}, &camera, local);
            // The screen depth is dropped: x and y pick a point in the canvas's local rectangle,
            // and local z 0 puts the result on the canvas's own plane.
            return canvas.transform().TransformPoint(Vec3{local.x, local.y, 0});
        }
        case CanvasRenderMode::WorldSpace:
            break;
    }
    return Vec3{0};
}

}  // namespace planet_guard
