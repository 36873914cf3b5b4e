#include "games/planet-guard/PlanetGuardTypes.h"

#include "engine/core/Types.h"

namespace Varnholt {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Varnholt.GameManager");
void RegisterPlanetGuardTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Varnholt
