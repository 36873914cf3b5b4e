// Input as the games read it: touches, the mouse, keys, named axes and tilt, sampled
// once at the start of every frame from the events the platform layer (or a test
// script) queued since the last frame.
//
// One physical press is one press on every path: the primary pointer is both mouse
// button 0 and touch 0, on the desktop and on a phone. A press and a release queued in
// the same frame are delivered over two frames (Began, then Ended), so a touch's Began
// frame always comes before its Ended frame. Raw input is never consumed by the UI.
// Positions are in pixels from the lower-left corner of the logical screen.
//
//   if (Input::GetMouseButtonDown(0)) ...
//   for (const Touch& t : Input::Touches()) if (t.phase == TouchPhase::Began) ...
//   float h = Input::GetAxis("Horizontal");
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    None, Space, Return, Escape, Backspace, Tab, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F11, F12, LeftShift, RightShift,
    Count
};
// "space", "return", "escape", "back" (= escape), "left", "a".."z", "0".."9", "f11"...
Key KeyFromName(const std::string& name);
const char* KeyName(Key key);

namespace Input {
// ---- what the games read (this frame's state) ----
int TouchCount();
Touch GetTouch(int index);  // bounds-checked: throws std::out_of_range
const std::vector<Touch>& Touches();
Vec2 MousePosition();
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
bool GetKeyDown(Key key);
bool GetKey(Key key);
bool GetKeyUp(Key key);
bool AnyKeyDown();  // keys, mouse buttons and the primary touch
bool AnyKey();
float GetAxis(const std::string& name);     // smoothed, in [-1, 1]
float GetAxisRaw(const std::string& name);  // -1, 0 or 1
Vec3 Acceleration();                        // device acceleration in g
bool TouchSupported();

// ---- what the platform layer and the automation driver feed in ----
void QueuePointerDown(const Vec2& pixels);
void QueuePointerMove(const Vec2& pixels);
void QueuePointerUp();
// The primary pointer's press ends as the system taking the touch away: touch 0 reads
// Canceled in its last frame (where a release reads Ended); mouse button 0 is released.
void QueuePointerCancel();
void QueueMouseButton(int button, bool down);  // buttons 1 and 2 (0 is the pointer)
void QueueKey(Key key, bool down);
// Further fingers of a multi-touch screen (id 1 and up): touches only, listed after the
// primary pointer in id order, with the same Began-before-Ended timing. A desktop has
// none; tests and a phone layer feed them.
void QueueFingerDown(int finger, const Vec2& pixels);
void QueueFingerMove(int finger, const Vec2& pixels);
void QueueFingerUp(int finger);
void SetAcceleration(const Vec3& g);
// Applies the queued events to this frame's state (frame step 1).
void Sample(float unscaledDelta);
void Reset();
bool PointerHeld();  // the primary pointer is down (after the last sample)
// Joins the frame loop (sampling in frame step 1).
void Install();
}  // namespace Input

}  // namespace engine
