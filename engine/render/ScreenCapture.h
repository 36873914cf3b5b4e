// Screen capture: pixels of the frame as drawn, and PNG files.
//
// Capturing after the frame is drawn (from an end-of-frame routine) reads the frame
// just drawn; anywhere else (and headless, where frames are drawn only when needed)
// the current frame is drawn first. Pixel rectangles have a lower-left origin.
//
//   Image band;
//   if (ScreenCapture::ReadPixels(ScreenCapture::Band(0.3f, 0.7f), band) &&
//       ScreenCapture::WritePngToDataFolder(band, "shot.png", &error)) ...
#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
};

namespace ScreenCapture {

// The full-width band from `from` to `to` (fractions of the height, from the bottom).
RectInt Band(float from, float to);
RectInt WholeScreen();
// RGBA pixels of the rectangle (bottom row first); false when it lies outside the
// screen or nothing can be drawn.
bool ReadPixels(const RectInt& rect, Image& out, std::string* error = nullptr);
// Writes the image as a PNG without alpha to a full path, replacing a file of that
// name (atomically). False with the reason on failure.
bool WritePng(const Image& image, const std::string& fullPath, std::string* error = nullptr);
// The same into the persistent data folder; `fileName` must be a plain file name.
bool WritePngToDataFolder(const Image& image, const std::string& fileName, std::string* error = nullptr);
// The whole screen into the data folder.
bool CaptureScreenshot(const std::string& fileName, std::string* error = nullptr);

}  // namespace ScreenCapture
}  // namespace engine
