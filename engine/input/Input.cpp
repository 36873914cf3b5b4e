/*
 * Turns queued platform events into per-frame input state that the games poll. The Queue functions
 * append to a deque, and Sample, run once per frame, clears the one-frame flags, applies events
 * from the front until one has to wait, then rebuilds the touch list and the two axes. All of this
 * lives in the single State returned by S(), so getters show the result of the last Sample, not
 * what is still queued. The exception is acceleration, which is written directly.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <map>
#include <stdexcept>

#include "engine/core/Systems.h"
#include "engine/core/Time.h"

namespace engine {

// Indexed by Key, so the order must match the enum. The assertion below catches a wrong count, not
// swapped entries.
static const char* kKeyNames[] = {
    "none", "space", "return", "escape", "backspace", "tab", "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f11", "f12", "leftshift", "rightshift"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == size_t(Key::Count));

// Lower-cases ASCII letters only, then tries the aliases before the table. "A" becomes "a",
// matches index 10 and returns Key::A; an unknown or empty name gives Key::None.
Key KeyFromName(const std::string& nameIn) {
    std::string name;
    for (char c : nameIn) name.push_back(char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    if (name == "back") return Key::Escape;
    if (name == "enter") return Key::Return;
    for (size_t i = 1; i < size_t(Key::Count); ++i)
        if (name == kKeyNames[i]) return Key(i);
    return Key::None;
}
// The size_t cast turns a negative value into a huge one, so one comparison covers both ends;
// Key::Count itself reads "none".
const char* KeyName(Key key) { return size_t(key) < size_t(Key::Count) ? kKeyNames[size_t(key)] : "none"; }

namespace {

enum class Ev { PointerDown, PointerMove, PointerUp, PointerCancel, MouseDown, MouseUp, KeyDown, KeyUp, FingerDown, FingerMove, FingerUp };
struct Event {
    Ev kind;
    Vec2 pos{0};
    // The mouse button, Key value or finger id, depending on kind; pointer events leave it 0.
    int code = 0;
};

// held lasts from press to release, while down and up last for one Sample. down and up are never
// set together, because the second change waits for the next frame.
struct Button {
    bool held = false, down = false, up = false;
};

struct Axis {
    float value = 0;
    float raw = 0;
};

// A further finger (id 1 and up) of a multi-touch screen; it is a touch only.
struct Finger {
    bool held = false, down = false, up = false, moved = false;
    Vec2 pos{0}, lastPos{0};
};

struct State {
    std::deque<Event> queue;
    // Entries stay after a release, with held false, and are reused when the same id presses
    // again.
    std::map<int, Finger> fingers;
    Button pointer;
    Vec2 pointerPos{0}, lastPointerPos{0};
    bool pointerMoved = false;
    bool pointerCanceled = false;  // the release in this frame is a cancel
    std::array<Button, 3> mouse;  // 0 mirrors the pointer
    std::array<Button, size_t(Key::Count)> keys;
    std::vector<Touch> touches;
    Axis horizontal, vertical;
    Vec3 accel{0, 0, -1};
};
// Built on first call, so it is ready even when used during static initialization.
State& S() {
    static State s;
    return s;
}

// A press or release of a button; false when it must wait for the next frame (a release
// in the frame of its own press, or a press in the frame of a release).
bool ApplyButton(Button& b, bool down) {
    if (down) {
        if (b.up) return false;
        // A repeated press while held is consumed without a second down, so key auto-repeat gives
        // one edge.
        if (!b.held) b.held = b.down = true;
    } else {
        // A release with no press is consumed. Returning false here would leave it at the front of
        // the queue and block everything behind it for good.
        if (!b.held) return true;
        if (b.down) return false;
        b.held = false;
        b.up = true;
    }
    return true;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(State& s, const Event& e) {
    switch (e.kind) {
        case Ev::PointerDown:
            if (s.pointer.up) return false;  // released this frame: the new press waits
            if (!s.pointer.held) {
                s.pointer.held = true;
                s.pointer.down = true;
                s.lastPointerPos = e.pos;
            }
            s.pointerPos = e.pos;
            return true;
        case Ev::PointerMove:
            if (s.pointer.up) return false;  // after a release, moves belong to the next frame
            // Set on any change, so a move out and back within one frame reads Moved with a zero
            // delta.
            if (s.pointerPos != e.pos) s.pointerMoved = true;
            s.pointerPos = e.pos;
            return true;
        case Ev::PointerUp:
        case Ev::PointerCancel:
            if (!s.pointer.held) return true;
            if (s.pointer.down) return false;  // Began and Ended never share a frame
            s.pointer.held = false;
            s.pointer.up = true;
            // Lives only for the release frame; Sample clears it before applying events.
            s.pointerCanceled = e.kind == Ev::PointerCancel;
            return true;
        case Ev::MouseDown:
        case Ev::MouseUp: return ApplyButton(s.mouse[size_t(e.code)], e.kind == Ev::MouseDown);
        case Ev::KeyDown:
        case Ev::KeyUp: return ApplyButton(s.keys[size_t(e.code)], e.kind == Ev::KeyDown);
        case Ev::FingerDown: {
            // operator[] creates the entry the first time an id is seen.
            Finger& f = s.fingers[e.code];
            if (f.up) return false;
            if (!f.held) {
                f.held = f.down = true;
                f.lastPos = e.pos;
            }
            f.pos = e.pos;
            return true;
        }
        case Ev::FingerMove: {
            Finger& f = s.fingers[e.code];
            if (f.up) return false;
            if (f.pos != e.pos) f.moved = true;
            f.pos = e.pos;
            return true;
        }
        case Ev::FingerUp: {
            Finger& f = s.fingers[e.code];
            if (!f.held) return true;
            if (f.down) return false;
            f.held = false;
            f.up = true;
            return true;
        }
    }
    return true;
}

// The order of tests matters: Began wins and has zero delta, and a release frame reads Ended or
// Canceled even if the touch also moved, with that movement kept in the delta.
Touch TouchOf(int id, bool down, bool up, bool moved, const Vec2& pos, const Vec2& last, bool canceled = false) {
    Touch t;
    t.fingerId = id;
    t.position = pos;
    t.deltaPosition = down ? Vec2(0) : pos - last;
    if (down) t.phase = TouchPhase::Began;
    else if (up) t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    else t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

// Two keys for the same direction count once, and opposite directions cancel: Left with D gives 0.
float RawAxis(const State& s, Key neg1, Key neg2, Key pos1, Key pos2) {
    float v = 0;
    if (s.keys[size_t(pos1)].held || s.keys[size_t(pos2)].held) v += 1;
    if (s.keys[size_t(neg1)].held || s.keys[size_t(neg2)].held) v -= 1;
    return v;
}

// Moves value toward raw by at most 3 units per second, so a full swing from 0 takes a third of a
// second. With value 0.6, raw -1 and dt 0.1, value snaps to 0 and then becomes -0.3.
void Smooth(Axis& a, float raw, float dt) {
    const float rate = 3.0f;
    a.raw = raw;
    if (raw != 0 && a.value != 0 && Sign(raw) != Sign(a.value)) a.value = 0;  // snap on reversal
    if (raw == 0) a.value = MoveTowards(a.value, 0.0f, rate * dt);
    else a.value = Clamp(MoveTowards(a.value, raw, rate * dt), -1.0f, 1.0f);
}

}  // namespace

namespace Input {

int TouchCount() { return int(S().touches.size()); }
Touch GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || size_t(index) >= t.size())
        throw std::out_of_range("touch index " + std::to_string(index) + " out of range (" + std::to_string(t.size()) +
                                " touches)");
    return t[size_t(index)];
}
// Sample refills this vector, so references and indexes into it hold only until the next one.
const std::vector<Touch>& Touches() { return S().touches; }
Vec2 MousePosition() { return S().pointerPos; }
// Button 0 reads the pointer; a number outside 0 to 2 gets a button that is never pressed.
static const Button& MouseB(int b) {
    static Button none;
    if (b < 0 || b > 2) return none;
    return b == 0 ? S().pointer : S().mouse[size_t(b)];
}
bool GetMouseButtonDown(int b) { return MouseB(b).down; }
bool GetMouseButton(int b) { return MouseB(b).held; }
bool GetMouseButtonUp(int b) { return MouseB(b).up; }
bool GetKeyDown(Key k) { return size_t(k) < size_t(Key::Count) && S().keys[size_t(k)].down; }
bool GetKey(Key k) { return size_t(k) < size_t(Key::Count) && S().keys[size_t(k)].held; }
bool GetKeyUp(Key k) { return size_t(k) < size_t(Key::Count) && S().keys[size_t(k)].up; }
bool AnyKeyDown() {
    auto& s = S();
    if (s.pointer.down || s.mouse[1].down || s.mouse[2].down) return true;
    // Starts at 1 to skip Key::None.
    for (size_t i = 1; i < s.keys.size(); ++i)
        if (s.keys[i].down) return true;
    return false;
}
bool AnyKey() {
    auto& s = S();
    if (s.pointer.held || s.mouse[1].held || s.mouse[2].held) return true;
    for (size_t i = 1; i < s.keys.size(); ++i)
        if (s.keys[i].held) return true;
    return false;
}
// Names are case-sensitive; an unknown one reads 0.
float GetAxis(const std::string& name) {
    if (name == "Horizontal") return S().horizontal.value;
    if (name == "Vertical") return S().vertical.value;
    return 0;
}
float GetAxisRaw(const std::string& name) {
    if (name == "Horizontal") return S().horizontal.raw;
    if (name == "Vertical") return S().vertical.raw;
    return 0;
}
Vec3 Acceleration() { return S().accel; }
bool TouchSupported() { return true; }

void QueuePointerDown(const Vec2& p) { S().queue.push_back({Ev::PointerDown, p, 0}); }
void QueuePointerMove(const Vec2& p) { S().queue.push_back({Ev::PointerMove, p, 0}); }
void QueuePointerUp() { S().queue.push_back({Ev::PointerUp, {}, 0}); }
void QueuePointerCancel() { S().queue.push_back({Ev::PointerCancel, {}, 0}); }
void QueueMouseButton(int button, bool down) {
    if (button == 0) {
        if (down) QueuePointerDown(S().pointerPos);
        else QueuePointerUp();
        return;
    }
    if (button < 1 || button > 2) return;
    S().queue.push_back({down ? Ev::MouseDown : Ev::MouseUp, {}, button});
}
void QueueKey(Key key, bool down) {
    // Key::Count would index one past the end of the key array.
    if (key == Key::None || key == Key::Count) return;
    S().queue.push_back({down ? Ev::KeyDown : Ev::KeyUp, {}, int(key)});
}
void QueueFingerDown(int finger, const Vec2& p) {
    // Ids below 1 are dropped, since touch 0 belongs to the pointer.
    if (finger >= 1) S().queue.push_back({Ev::FingerDown, p, finger});
}
void QueueFingerMove(int finger, const Vec2& p) {
    if (finger >= 1) S().queue.push_back({Ev::FingerMove, p, finger});
}
void QueueFingerUp(int finger) {
    if (finger >= 1) S().queue.push_back({Ev::FingerUp, {}, finger});
}
// Bypasses the queue, so readers see the new value at once.
void SetAcceleration(const Vec3& g) { S().accel = g; }

void Sample(float dt) {
    auto& s = S();
    // One-frame flags must be cleared before the queue is applied: the event held back last frame
    // was blocked by them. For a press and release queued together, the first Sample applies the
    // press and stops; the second clears down and lets the release through.
    s.pointer.down = s.pointer.up = false;
    for (auto& b : s.mouse) b.down = b.up = false;
    for (auto& b : s.keys) b.down = b.up = false;
    s.lastPointerPos = s.pointerPos;
    s.pointerMoved = false;
    s.pointerCanceled = false;
    for (auto& [id, f] : s.fingers) {
        f.down = f.up = f.moved = false;
        f.lastPos = f.pos;
    }
    while (!s.queue.empty()) {
        // Stopping for all devices, not just the blocked one, keeps events in the order they were
        // queued.
        if (!Apply(s, s.queue.front())) break;  // the rest waits for the next frame
        s.queue.pop_front();
    }
    s.touches.clear();
    // Includes the release frame, when held is already false, so the final phase is reported.
    if (s.pointer.held || s.pointer.up)
        s.touches.push_back(TouchOf(0, s.pointer.down, s.pointer.up, s.pointerMoved, s.pointerPos, s.lastPointerPos,
                                    s.pointerCanceled));
    for (auto& [id, f] : s.fingers)
        if (f.held || f.up) s.touches.push_back(TouchOf(id, f.down, f.up, f.moved, f.pos, f.lastPos));
    Smooth(s.horizontal, RawAxis(s, Key::Left, Key::A, Key::Right, Key::D), dt);
    Smooth(s.vertical, RawAxis(s, Key::Down, Key::S, Key::Up, Key::W), dt);
}

// Also drops queued events and restores the default acceleration. Held buttons simply vanish, with
// no up frame.
void Reset() {
    auto& s = S();
    s = State{};
}

bool PointerHeld() { return S().pointer.held; }

void Install() {
    // Makes repeated calls harmless; a second registration would sample twice per frame and lose
    // the first pass's down and up flags.
    static bool done = false;
    if (done) return;
    done = true;
    Systems::Add(Stage::Input, 0, "input", [] { Sample(Time::UnscaledDeltaTime()); });
}

}  // namespace Input
}  // namespace engine
