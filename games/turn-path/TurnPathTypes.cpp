#include "games/turn-path/TurnPathTypes.h"

#include "engine/core/Types.h"

namespace turn_path {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("turn_path.GameManager");
void RegisterTurnPathTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace turn_path
