#include "games/grid-swipe/GridSwipeTypes.h"

#include "engine/core/Types.h"

namespace grid_swipe {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("grid_swipe.GameManager");
void RegisterGridSwipeTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace grid_swipe
