#include "app/Games.h"

#include "engine/core/Types.h"
#include "hub/HubTypes.h"
#include "games/stair-hop/StairHopTypes.h"
#include "shared/SharedTypes.h"

namespace arcade {

void RegisterGames(engine::TypeRegistry& registry) {
    // One line per subsystem, in subsystem order.
    hub::RegisterHubTypes(registry);
    shared::RegisterSharedTypes(registry);
    Torvanel::Plimsor::RegisterStairHopTypes(registry);
}

}  // namespace arcade
