#include "engine/Engine.h"

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

void InstallEngine(const EngineOptions& options) {
    Screen::SetSize(options.width, options.height);
    Input::Install();
    Physics2D::Install();
    // Each module adds its install call here.
}

}  // namespace engine
