// The desktop window: the fixed logical screen scaled to fit, letterboxed, in a
// resizable window. Pointer positions map back to logical pixels (lower-left origin)
// and go to engine/input; F11 toggles full screen, Esc is the back key, F12 writes a
// screenshot to the data folder, and losing focus or minimising pauses the app.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine::Window {

struct Options {
    int width = 1080, height = 1920;  // the logical screen
    std::string title = "pocket-arcade";
    bool vsync = true;
};

// Opens the window and its GL ES context; false (with the reason) when there is no display.
bool Open(const Options& options, std::string& error);
bool IsOpen();
void Close();
void Hide();
void SetFullScreen(bool on);
bool IsFullScreen();

// The picture inside the drawable (x, y, w, h, lower-left origin, drawable pixels).
Vec4 PictureRect(int drawableW, int drawableH);
// Frame-buffer pixels per logical pixel for drawing into this window: the picture's size
// over the logical screen's, at most 1 (a small window draws fewer pixels, which keeps
// software GL at a steady frame rate), at least 1/4; 1 when no window is open.
float RenderScale();
// A window point (window coordinates from the top-left) in logical pixels from the
// lower-left; `inside` tells whether it falls on the picture. Points off the picture
// are clamped to its edge.
Vec2 ToLogical(const Vec2& windowPoint, bool* inside = nullptr);
// The same for a window of `windowSize` points whose drawable has `drawableSize` pixels.
Vec2 MapToLogical(const Vec2& windowPoint, const Vec2& windowSize, const Vec2& drawableSize, bool* inside = nullptr);

// Reads window and input events (frame step 1, before input is sampled).
void PumpEvents();
// Shows the drawn frame.
void Present();

}  // namespace engine::Window
