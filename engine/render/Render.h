// Front door of the presentation module: the window and the logical screen, cameras,
// renderers (sprites, meshes, lines, trails, 3D texts, particles), materials, meshes,
// textures, sprites and atlases, fonts and text layout, the 2D drawing service for the
// canvas UI, render settings and anti-aliasing, and screen capture.
//
// Rendering is OpenGL ES 3.0 through libepoxy, in a window (SDL2) or headless through
// the SDL offscreen driver (EGL), where a context is made the first time pixels are
// needed: a capture, --screenshot, or every frame under --bench. Culling, visibility,
// the "became invisible" hook, particles and trails run in every mode; only drawing
// is skipped headless.
//
// Frame step 12 runs, in Stage::Render order: particles (0), trails (5), the UI
// module's layout (10..40), visibility and became-invisible hooks (50), drawing (100):
// each enabled camera by depth with its camera painters (Draw2D.h), then the overlay
// painters.
//
// Asset files under data/resources, by resource path without extension:
//   .png / .jpg   textures (repeat wrap) and whole-picture sprites        Sprite.h
//   .shape        shape-art pictures (circles, rings, boxes, stars, icons) ShapeArt.h
//   .sprite       a rectangle of a texture                                 Sprite.h
//   .atlas        many sprites packed into one texture                     Sprite.h
//   .font         a TTF as a bitmap font (also loads as its atlas texture) Font.h
//   .mat          materials                                                Material.h
//   .mesh         meshes and primitives ("Primitives/Cube" built in)       Mesh.h
// Scene data refers to them by path in component fields ("sprite": "UI/Menu/star").
//
// Built-in components (owner 0): Camera, Light, SpriteRenderer, MeshRenderer,
// LineRenderer, TrailRenderer, TextMesh, ParticleSystem.
//
//   auto cam = Camera::Main();
//   Vec3 world = cam->ScreenToWorldPoint({x, y, 10});
//   Quality::SetAntiAliasing(2);
//   ScreenSettings::SetOrientation(Orientation::LandscapeLeft);
#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace Render {
struct Options {
    bool headless = true;
    int width = 1080, height = 1920;
    std::string title = "pocket-arcade";
    bool vsync = true;
    std::string generatedDir;  // the build's generated data (fonts); empty: the build tree's
};
// Registers the components and asset loaders and joins the frame loop. Unless
// headless, the window opens at the first frame; when it cannot (no display) the
// error is logged and the app quits.
bool Install(const Options& options, std::string* error = nullptr);
bool Headless();
// Draws the current frame now (offscreen when headless).
bool DrawNow();
int LastDrawCalls();
}  // namespace Render

// Anti-aliasing, engine-wide: 0, 2, 4 or 8 samples. The setting keeps the value asked
// for; drawing clamps it to what the device supports.
namespace Quality {
void SetAntiAliasing(int samples);
int AntiAliasing();
int EffectiveAntiAliasing();
}  // namespace Quality

// Recorded screen settings (they never change the logical size).
namespace ScreenSettings {
Orientation GetOrientation();
void SetOrientation(Orientation o);
void SetSleepTimeoutNever(bool never);
bool SleepTimeoutNever();
void SetFullScreen(bool on);
bool FullScreen();
}  // namespace ScreenSettings

}  // namespace engine
