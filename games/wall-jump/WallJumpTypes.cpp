#include "games/wall-jump/WallJumpTypes.h"

#include "engine/core/Types.h"

namespace Torvanel::Pelligrin {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Torvanel.Pelligrin.GameManager");
void RegisterWallJumpTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Torvanel::Pelligrin
