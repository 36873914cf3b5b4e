// Installs every engine module into the frame loop and registers the engine's own
// component types (owner 0). The app calls this once, before the first scene.
#pragma once

#include <string>

namespace engine {

struct EngineOptions {
    bool headless = true;
    int width = 1080, height = 1920;  // the logical screen
    bool audio = true;                // headless audio renders to a loopback device
    bool vsync = true;
    std::string windowTitle = "pocket-arcade";
    std::string generatedDir;         // the build's generated data (fonts); empty: the build tree's
};

// False (with the reason) when a module cannot start, such as a window without a display.
bool InstallEngine(const EngineOptions& options, std::string* error = nullptr);

}  // namespace engine
