// What the UI needs from cameras and fonts, behind functions the render module fills
// in: projecting world points to the screen, placing camera canvases and measuring
// text. Until they are set, world canvases take no hits, camera canvases sit like
// overlay canvases and texts are measured by a fixed-advance estimate.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Canvas;
class Text;

namespace UiHooks {

// Screen pixels (lower-left origin) of a world point seen by `camera` (an object with a
// camera; none: the main camera). None when there is no such camera or the point is behind it.
using WorldToScreenFn = std::function<std::optional<Vec2>(const Object* camera, const Vec3& world)>;
void SetWorldToScreen(WorldToScreenFn fn);
std::optional<Vec2> WorldToScreen(const Object* camera, const Vec3& world);

// Puts a camera canvas in front of its camera; false when that cannot be done.
using PlaceCanvasFn = std::function<bool(Canvas& canvas)>;
void SetCameraCanvasPlacer(PlaceCanvasFn fn);
bool PlaceCameraCanvas(Canvas& canvas);
bool HasCameraCanvasPlacer();

// Width and height of a text block in canvas units.
using MeasureFn = std::function<Vec2(const Text& text, const std::string& s, float wrapWidth)>;
void SetTextMeasurer(MeasureFn fn);
Vec2 MeasureText(const Text& text, const std::string& s, float wrapWidth = 0);

}  // namespace UiHooks
}  // namespace engine
