#include "games/ring-turn/RingTurnTypes.h"

#include "engine/core/Types.h"

namespace Tessmoor {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Tessmoor.GameManager");
void RegisterRingTurnTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Tessmoor
