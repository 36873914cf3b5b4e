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
};

void InstallEngine(const EngineOptions& options);

}  // namespace engine
