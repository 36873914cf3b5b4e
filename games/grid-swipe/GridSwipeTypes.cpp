#include "games/grid-swipe/GridSwipeTypes.h"

#include "engine/core/Types.h"
#include "games/grid-swipe/Dots.h"
#include "games/grid-swipe/GameController.h"

namespace grid_swipe {

// Every component type of the game, under its plain name.
void RegisterGridSwipeTypes(engine::TypeRegistry& reg) {
    reg.Add<GameController>("GameController");
    reg.Add<DotEnemy>("DotEnemy");
    reg.Add<DotPoint>("DotPoint");
    reg.Add<PlusOne>("PlusOne");
}

}  // namespace grid_swipe
