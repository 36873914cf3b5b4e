#include "games/colour-floor/ColourFloorTypes.h"

#include "engine/core/Types.h"

namespace Torvanel::Mirrowel {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Torvanel.Mirrowel.GameManager");
void RegisterColourFloorTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Torvanel::Mirrowel
