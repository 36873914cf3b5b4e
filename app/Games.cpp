#include "app/Games.h"

#include "engine/core/Types.h"
#include "framework/FrameworkTypes.h"
#include "games/turning-path/TurningPathTypes.h"
#include "hub/HubTypes.h"
#include "shared/SharedTypes.h"

namespace arcade {

void RegisterGames(engine::TypeRegistry& registry) {
    // One line per subsystem, in subsystem order.
    hub::RegisterHubTypes(registry);
    shared::RegisterSharedTypes(registry);
    framework::RegisterFrameworkTypes(registry);
    Ostrevane::RegisterTurningPathTypes(registry);
}

}  // namespace arcade
