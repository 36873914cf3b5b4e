// Registration of the turning-path gate runner (subsystem 4, folder "turning-path").
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Ostrevane {

constexpr int kTurningPathOwner = 4;

// The game's asset folder, and the game plugged into the framework's scene start: its
// construction hook and its four pointer handlers.
void RegisterTurningPathTypes(engine::TypeRegistry& reg);

}  // namespace Ostrevane
