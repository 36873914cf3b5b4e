/*
 * Sets up the engine modules in a fixed order from one set of options, with the screen size and
 * input before rendering, and gives up with false if rendering fails, so that audio and the later
 * modules are then not installed.
 */
#include "engine/Engine.h"

#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/pointer/ColliderPointer.h"
#include "engine/render/Render.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace engine {

bool InstallEngine(const EngineOptions& options, std::string* error) {
    Screen::SetSize(options.width, options.height);
    Input::Install();
    Render::Options ro;
    ro.headless = options.headless;
    ro.width = options.width;
    ro.height = options.height;
    ro.title = options.windowTitle;
    ro.vsync = options.vsync;
    ro.generatedDir = options.generatedDir;
    if (!Render::Install(ro, error)) return false;
    Audio::Options ao;
    ao.headless = options.headless;
    ao.enabled = options.audio;
    Audio::Install(ao);
    Tweens::Install();
    Anim::Install();
    // Services takes the opposite flag to the render and audio options: true means there is a
    // window.
    Services::Install(!options.headless);
    UI::Install();
    Physics2D::Install();
    Physics3D::Install();
    ColliderPointer::Install();
    // Each module adds its install call here.
    return true;
}

}  // namespace engine
