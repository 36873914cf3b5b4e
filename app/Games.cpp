#include "app/Games.h"

#include "engine/core/Types.h"

namespace arcade {

void RegisterGames(engine::TypeRegistry& registry) {
    (void)registry;
    // One line per subsystem, in subsystem order.
}

}  // namespace arcade
