// The turning-path gate runner's descriptor. The game has no component types of its own:
// registering it plugs the game into the framework's scene start (its construction hook
// and its four pointer handlers).
#pragma once

#include "engine/core/GameInfo.h"

namespace Ostrevane {

void RegisterTurningPathTypes(engine::TypeRegistry& reg);
inline constexpr engine::GameInfo kGame{4, "turning-path", "GameOstrevane", "Turning Path", RegisterTurningPathTypes};

}  // namespace Ostrevane
