// The frame's drawing (module-internal entry points used by Render.cpp, the window
// and screen capture).
#pragma once

#include <cstdint>

namespace engine::RenderSystem {

// Draws the current state of the world into the offscreen frame (creating the GL
// context at first use). False when no context can be made.
bool DrawFrame();
// True when the frame now running has already been drawn.
bool CurrentFrameDrawn();
// Makes sure the current frame is drawn (for captures).
bool EnsureCurrentFrameDrawn();
// The draws of the last frame (for benchmarks).
int LastDrawCalls();

}  // namespace engine::RenderSystem
