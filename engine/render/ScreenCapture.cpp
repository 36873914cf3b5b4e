/*
 * Reads rectangles of the drawn frame into images and stores them as PNG files. CaptureScreenshot
 * chains the steps: ReadPixels checks the rectangle and makes sure the frame is drawn, then
 * WritePngToDataFolder resolves the name and hands over to WritePng. Each step stops at its first
 * failure and passes the reason up through the optional error string.
 */
#include "engine/render/ScreenCapture.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"

namespace engine::ScreenCapture {

RectInt Band(float from, float to) {
    const int H = Screen::Height();
    // Both edges are rounded, not the height, so bands sharing a fraction meet without gap or
    // overlap. At a height of 1080, 0.3 to 0.7 gives rows 324 to 756, a height of 432.
    int y0 = int(std::lround(Clamp01(from) * float(H)));
    int y1 = int(std::lround(Clamp01(to) * float(H)));
    if (y1 < y0) std::swap(y0, y1);
    return {0, y0, Screen::Width(), y1 - y0};
}

RectInt WholeScreen() { return {0, 0, Screen::Width(), Screen::Height()}; }

bool ReadPixels(const RectInt& r, Image& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > Screen::Width() ||
        r.y + r.height > Screen::Height())
        return fail("capture rectangle lies outside the screen");
    // Must come before the read, which takes whatever the frame holds.
    if (!RenderSystem::EnsureCurrentFrameDrawn()) return fail("no graphics context to draw the frame");
    if (!gl::ReadPixels(r.x, r.y, r.width, r.height, out)) return fail("reading the frame's pixels failed");
    return true;
}

bool WritePng(const Image& image, const std::string& fullPath, std::string* error) {
    auto png = EncodePng(image, false);
    if (png.empty()) {
        if (error) *error = "PNG encoding failed";
        return false;
    }
    if (!DataFolder::WriteAtomic(fullPath, png.data(), png.size())) {
        if (error) *error = "cannot write " + fullPath;
        return false;
    }
    return true;
}

bool WritePngToDataFolder(const Image& image, const std::string& fileName, std::string* error) {
    std::string path = DataFolder::Join(fileName);
    // An empty path is how Join reports a name it refuses.
    if (path.empty()) {
        if (error) *error = "not a plain file name: " + fileName;
        return false;
    }
    return WritePng(image, path, error);
}

bool CaptureScreenshot(const std::string& fileName, std::string* error) {
    Image img;
    if (!ReadPixels(WholeScreen(), img, error)) return false;
    return WritePngToDataFolder(img, fileName, error);
}

}  // namespace engine::ScreenCapture
