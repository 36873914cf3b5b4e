// The app's main program: options, the window or headless loop, the automation
// script and the report. The executables differ only in the types they register.
#pragma once

#include <functional>

namespace engine {
class TypeRegistry;
}

namespace arcade {

int RunMain(int argc, char** argv, const std::function<void(engine::TypeRegistry&)>& registerTypes);

}  // namespace arcade
