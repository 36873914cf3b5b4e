#include "engine/Engine.h"

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {

void InstallEngine(const EngineOptions& options) {
    Screen::SetSize(options.width, options.height);
    Input::Install();
    Physics2D::Install();
    Physics3D::Install();
    // Each module adds its install call here.
}

}  // namespace engine
