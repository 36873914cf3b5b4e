#include "engine/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace engine {

// Declared here rather than through engine/anim/Anim.h: the animation module's WrapMode
// and the renderer's WrapMode share a name, so their headers cannot meet in one file.
namespace Anim {
void Install();
}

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
    Tweens::Install();
    Anim::Install();
    Services::Install(!options.headless);
    UI::Install();
    // Each module adds its install call here.
    return true;
}

}  // namespace engine
