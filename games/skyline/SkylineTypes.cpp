#include "games/skyline/SkylineTypes.h"

#include "engine/core/Types.h"

namespace Selvaran {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Selvaran.GameManager");
void RegisterSkylineTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Selvaran
