/*
 * Owns the single desktop window and links it to the GL device, the input queue and the app. Open
 * must succeed before the other calls have any effect, as they do nothing or fall back to defaults
 * without a window. PumpEvents turns SDL events into pause, quit and input calls, passing pointer
 * positions through ToLogical. Present copies the finished frame into the window and paces the
 * loop. Both directions rely on PictureRect, so what is drawn and what is clicked stay aligned.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlDevice.h"
#include "engine/render/ScreenCapture.h"

namespace engine::Window {

namespace {
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // True only when the driver accepted a swap interval and the options asked for it; otherwise
    // Present limits the frame rate itself.
    bool vsync = false;
    bool fullScreen = false;
    std::chrono::steady_clock::time_point lastPresent = std::chrono::steady_clock::now();
};
State& S() {
    static State s;
    return s;
}

// Letters and digits are mapped by offset, so Key must keep A to Z and Num0 to Num9 in unbroken
// order: SDLK_c is 2 past SDLK_a and gives Key::A + 2. Keys with no counterpart give Key::None,
// which PumpEvents drops.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        default: return Key::None;
    }
}

void Screenshot() {
    std::string name = DataFolder::FreeName("screenshot-" + Clock::NowStamp() + ".png"), err;
    if (ScreenCapture::CaptureScreenshot(name, &err)) Log::Info("screenshot written: " + name);
    else Log::Warning("screenshot failed: " + err);
}
}  // namespace

bool Open(const Options& o, std::string& error) {
    State& s = S();
    // A second call succeeds without applying the new options.
    if (s.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn into the device's own target and only copied into the window, so
    // the window's buffers need no depth, stencil or samples of their own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    // Start at a size that fits the display, keeping the screen's shape.
    int w = o.width, h = o.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tighter axis decides, and the window is never enlarged. A 1080 x 1920 screen on a
        // usable area of 1920 x 1040 gets factors 1.6 and 0.4875, so the window opens at about 526
        // x 936.
        float f = std::min({1.0f, 0.9f * float(usable.w) / float(w), 0.9f * float(usable.h) / float(h)});
        w = std::max(64, int(float(w) * f));
        h = std::max(64, int(float(h) * f));
    }
    s.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        // Leaves no half-open state behind: with the pointer null again, IsOpen stays false and
        // Open can be retried.
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    s.vsync = SDL_GL_SetSwapInterval(1) == 0 && o.vsync;
    // The line above has already requested interval 1 whatever the options say, so it is switched
    // off again here.
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    // From here on the context is released through gl::DestroyContext, which is why Close only
    // forgets its own pointer.
    gl::AdoptWindowContext(s.window, s.context);
    SDL_DisableScreenSaver();
    return true;
}

bool IsOpen() { return S().window != nullptr; }

void Close() {
    State& s = S();
    if (!s.window) return;
    // The context goes first, while the window it was made for still exists.
    gl::DestroyContext();
    s.context = nullptr;
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
}

void Hide() {
    if (S().window) SDL_HideWindow(S().window);
}

void SetFullScreen(bool on) {
    State& s = S();
    if (!s.window) return;
    // The desktop variant of full screen keeps the display's current mode, so only the drawable
    // size changes and PictureRect adapts to it.
    SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    s.fullScreen = on;
}

bool IsFullScreen() { return S().fullScreen; }

// Uses the largest scale at which both axes fit, then centres the picture on whole pixels. A 1080
// x 1920 screen in a 1920 x 1080 drawable has scale 0.5625, giving a 608 x 1080 picture at x 656,
// y 0. Rounding is capped at the drawable's size. The logical screen's sides must not be zero.
Vec4 PictureRect(int dw, int dh) {
    float W = float(Screen::Width()), H = float(Screen::Height());
    float scale = std::min(float(dw) / W, float(dh) / H);
    float pw = std::min(float(dw), std::round(W * scale)), ph = std::min(float(dh), std::round(H * scale));
    return {std::floor((float(dw) - pw) * 0.5f), std::floor((float(dh) - ph) * 0.5f), pw, ph};
}

float RenderScale() {
    State& s = S();
    if (!s.window) return 1.0f;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(s.window, &dw, &dh);
    if (dw <= 0 || dh <= 0) return 1.0f;  // minimised: keep the last frame's size
    Vec4 r = PictureRect(dw, dh);
    // Height alone gives the ratio because the picture keeps the screen's shape: 1080 over 1920
    // gives 0.5625.
    return Clamp(r.w / float(Screen::Height()), 0.25f, 1.0f);
}

Vec2 ToLogical(const Vec2& p, bool* inside) {
    State& s = S();
    // Without a window the sizes stay at 1, which keeps the mapping defined.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    if (s.window) {
        SDL_GetWindowSize(s.window, &ww, &wh);
        SDL_GL_GetDrawableSize(s.window, &dw, &dh);
    }
    return MapToLogical(p, {float(ww), float(wh)}, {float(dw), float(dh)}, inside);
}

Vec2 MapToLogical(const Vec2& p, const Vec2& windowSize, const Vec2& drawableSize, bool* inside) {
    // Window coordinates to drawable pixels (high-DPI), then into the picture.
    float dw = std::max(1.0f, drawableSize.x), dh = std::max(1.0f, drawableSize.y);
    float dx = p.x * dw / std::max(1.0f, windowSize.x);
    // SDL counts y downwards from the top, while the picture counts upwards from the bottom, so y
    // is flipped here. In a 960 x 540 window with a 1920 x 1080 drawable, point (480, 270) becomes
    // (960, 540), which is logical (540, 960) on a 1080 x 1920 screen.
    float dy = dh - p.y * dh / std::max(1.0f, windowSize.y);
    Vec4 r = PictureRect(int(dw), int(dh));
    float lx = (dx - r.x) / r.z * float(Screen::Width());
    float ly = (dy - r.y) / r.w * float(Screen::Height());
    const float e = 0.5f;  // half a pixel of slack at the picture's edges
    // Tested before clamping, since a clamped point would always appear to be inside.
    bool in = lx >= -e && ly >= -e && lx <= float(Screen::Width()) + e && ly <= float(Screen::Height()) + e;
    if (inside) *inside = in;
    return {Clamp(lx, 0.0f, float(Screen::Width())), Clamp(ly, 0.0f, float(Screen::Height()))};
}

void PumpEvents() {
    State& s = S();
    if (!s.window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: App::Get().RequestQuit(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: App::Get().SetPaused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: App::Get().SetPaused(false); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                // Auto-repeat is dropped, so a held key queues one press and one release.
                if (e.key.repeat) break;
                // F11 and F12 act on the press, but their releases are swallowed too, so neither
                // half reaches Input.
                if (e.key.keysym.sym == SDLK_F11) {
                    if (down) SetFullScreen(!s.fullScreen);
                    break;
                }
                if (e.key.keysym.sym == SDLK_F12) {
                    if (down) Screenshot();
                    break;
                }
                Key k = MapKey(e.key.keysym.sym);
                if (k != Key::None) Input::QueueKey(k, down);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                bool inside = true;
                Vec2 p = ToLogical({float(e.button.x), float(e.button.y)}, &inside);
                if (e.button.button == SDL_BUTTON_LEFT) {
                    if (down) {
                        if (inside) Input::QueuePointerDown(p);  // presses on the bars do nothing
                    } else {
                        // The move comes first so the release happens at the final position.
                        // Releases are passed on even off the picture, or a drag ending on the
                        // bars would leave the pointer held down.
                        Input::QueuePointerMove(p);
                        Input::QueuePointerUp();
                    }
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    Input::QueueMouseButton(1, down);
                } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                    Input::QueueMouseButton(2, down);
                }
                break;
            }
            case SDL_MOUSEMOTION:
                Input::QueuePointerMove(ToLogical({float(e.motion.x), float(e.motion.y)}));
                break;
            default: break;
        }
    }
}

void Present() {
    State& s = S();
    if (!s.window) return;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(s.window, &dw, &dh);
    if (dw <= 0 || dh <= 0) return;  // minimised
    gl::Present(dw, dh, PictureRect(dw, dh));
    SDL_GL_SwapWindow(s.window);
    if (!s.vsync) {
        // Frame limiter when there is no vsync.
        int fps = std::max(1, Time::TargetFrameRate());
        auto next = s.lastPresent + std::chrono::microseconds(1000000 / fps);
        auto now = std::chrono::steady_clock::now();
        if (next > now) std::this_thread::sleep_until(next);
    }
    // Taken after the sleep, so a late frame is not made up for by rushing the ones that follow.
    s.lastPresent = std::chrono::steady_clock::now();
}

}  // namespace engine::Window
