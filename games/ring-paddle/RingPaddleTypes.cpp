#include "games/ring-paddle/RingPaddleTypes.h"

#include "engine/core/Types.h"

namespace Dunmerric {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Dunmerric.GameManager");
void RegisterRingPaddleTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Dunmerric
