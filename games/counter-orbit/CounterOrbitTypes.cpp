#include "games/counter-orbit/CounterOrbitTypes.h"

#include "engine/core/Types.h"

namespace Torvanel::Kernwick {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Torvanel.Kernwick.GameManager");
void RegisterCounterOrbitTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Torvanel::Kernwick
