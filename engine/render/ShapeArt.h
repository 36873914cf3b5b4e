// Shape art: flat, anti-aliased pictures drawn from small descriptions in data, so
// that games get clean sprites (circles, rings, rounded boxes, triangles, stars,
// spikes, icons) without image files. Each shape is drawn by its signed distance, so
// edges are smooth at any size.
//
// Description (the body of a .shape file, or of a sprite inside an .atlas file):
//   {"size": [128, 128],                  canvas in pixels (or one number for a square)
//    "background": "#00000000",           optional fill under the shapes
//    "wrap": "clamp" | "repeat", "filter": "bilinear" | "point",   as a texture
//    "shapes": [                          drawn in order, each over the previous ones
//      {"type": "circle", "color": "#ffffff", "center": [64, 64], "radius": 60},
//      {"type": "ring", "radius": 60, "thickness": 10},
//      {"type": "box", "size": [100, 40], "radius": 12},     radius 0 = square corners
//      {"type": "triangle", "size": [100, 90]},              apex up; or "points"
//      {"type": "polygon", "points": [[0, 0], [10, 0], [5, 8]]},
//      {"type": "star", "radius": 60, "innerRadius": 26, "points": 5},
//      {"type": "spikes", "size": [128, 40], "count": 4},    a row of teeth pointing up
//      {"type": "line", "from": [10, 10], "to": [100, 60], "width": 8},  round caps
//      {"type": "icon", "name": "volume-up", "size": 96},    a glyph of the icon font
//      {"type": "text", "text": "A", "size": 96, "font": "DejaVuSans-Bold.ttf"}]}
// Every shape also takes "color", "center" (default: the canvas centre), "rotation"
// (degrees, counter-clockwise), "feather" (edge softness in pixels, default 1) and
// "hole": true to cut the shape out of what is below instead of painting it.
// Sizes left out fill the canvas with a margin of one pixel.
// Limits (a description beyond them is an error): canvas sides from 1 to 4096 pixels, at
// most 256 shapes, numbers up to 65536, and at most 2^26 pixel evaluations for the whole
// picture (each pixel of a shape's box counts once, times the edges of a polygon; a
// glyph its size squared).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Image.h"

namespace engine::ShapeArt {

// The picture, or an empty image with `error` set.
Image Render(const nlohmann::json& description, std::string& error);
// Every check of Render and the picture's size, without drawing it: false with `error` set
// exactly where Render would fail.
bool Measure(const nlohmann::json& description, int& width, int& height, std::string& error);

}  // namespace engine::ShapeArt
