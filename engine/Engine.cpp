#include "engine/Engine.h"

#include "engine/anim/Anim.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"

namespace engine {

void InstallEngine(const EngineOptions& options) {
    Screen::SetSize(options.width, options.height);
    Input::Install();
    Tweens::Install();
    Anim::Install();
    Services::Install(!options.headless);
    // Each module adds its install call here.
}

}  // namespace engine
