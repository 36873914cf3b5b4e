/*
 * Registers Dot Tail's components under their class names; the game's descriptor holds this
 * function as its hook for adding them.
 */
#include "games/dot-tail/DotTailTypes.h"

#include "engine/core/Types.h"
#include "games/dot-tail/ButtonReplay.h"
#include "games/dot-tail/CircleTrellow.h"
#include "games/dot-tail/GameManagerTrellow.h"

namespace dot_tail {

void RegisterDotTailTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManagerTrellow>("GameManagerTrellow");
    reg.Add<CircleTrellow>("CircleTrellow");
    reg.Add<ButtonReplay>("ButtonReplay");
}

}  // namespace dot_tail
