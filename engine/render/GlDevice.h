// The GL ES 3.0 device behind the renderer (module-internal; games never include it).
//
// Every frame is drawn into an offscreen framebuffer of the logical screen size,
// multisampled when anti-aliasing is on, then resolved into a single-sample buffer
// that screen capture reads and the window shows, scaled and letterboxed. The same
// path runs under the offscreen video driver headless, where the context is created
// the first time pixels are needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

struct SDL_Window;

namespace engine {
class Texture;
class Mesh;
}

namespace engine::gl {

// ---- context ----
// True once a context is current; creates a hidden offscreen one when there is none.
bool EnsureContext();
bool HasContext();
// The window's context (the window module makes it); the offscreen path is not used then.
void AdoptWindowContext(SDL_Window* window, void* context);
SDL_Window* ContextWindow();
void DestroyContext();
int MaxSamples();
// True when the context draws on the CPU (a software rasteriser), where every sample of a
// multisampled frame costs fill time.
bool SoftwareRenderer();

// ---- frame target ----
// Binds the offscreen target for a frame of w x h pixels with `samples` (0, 2, 4, 8;
// clamped to what the device has), re-creating it when the size or samples change.
// Binds the frame target for a w x h logical frame. `pixelScale` below 1 draws it into a
// smaller buffer (viewports scale with it), for windows smaller than the logical screen.
void BeginFrame(int w, int h, int samples, float pixelScale = 1.0f);
// Resolves the multisampled target into the single-sample one.
void EndFrame();
// A rectangle of the resolved frame, lower-left origin, RGBA rows bottom first.
bool ReadPixels(int x, int y, int w, int h, Image& out);
// Shows the resolved frame in the window's drawable, scaled to `dst` (x, y, w, h),
// with black bars around it.
void Present(int drawableW, int drawableH, const Vec4& dst);
int FrameWidth();
int FrameHeight();
// Samples per pixel of the current frame target (0: single-sampled).
int FrameSamples();

// ---- state for one draw ----
enum class BlendMode { Opaque, Cutout, Alpha, Additive };

struct Fog {
    bool enabled = false;
    Color color;
    float start = 0, end = 300;
};

struct Light {
    Vec3 direction{0.3f, -0.8f, 0.5f};  // the way the light travels
    Color color = Color::White();
    Color ambient{0.2f, 0.2f, 0.2f, 1};
};

struct View {
    Mat4 viewProj{1};
    Vec3 cameraPos{0};
    Vec4 viewport{0};  // pixels
    Fog fog;
    Light light;
};

void SetView(const View& v);
void ClearColor(const Color& c, bool depth);
void ClearDepth();

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Mat4 model{1};
    const Texture* texture = nullptr;  // none: white
    Vec4 textureST{1, 1, 0, 0};        // scale xy, offset zw
    Color color = Color::White();
    Color emission = Color::Clear();
    bool lit = false;
    bool cullBack = true;
    BlendMode blend = BlendMode::Opaque;
    bool fog = true;
};
void DrawMesh(const MeshDraw& d);

// Triangles of world-space (or screen-space) vertices, batched until the state changes.
struct BatchState {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
    bool fog = true;
    bool operator==(const BatchState&) const = default;
};
void DrawTriangles(const BatchState& s, const Vertex2D* v, size_t count);
void Flush();

// Deletes GL objects of released assets (when the context is alive).
void ReleaseTexture(unsigned id, uint32_t generation);
void ReleaseMesh(unsigned vao, unsigned vbo, unsigned ibo, uint32_t generation);

struct Stats {
    int drawCalls = 0;
    int triangles = 0;
};
Stats& FrameStats();

}  // namespace engine::gl
