#include "app/Games.h"

#include "engine/core/Types.h"
<<<<<<< HEAD
#include "framework/FrameworkTypes.h"
=======
#include "games/ring-shooter/RingShooterTypes.h"
>>>>>>> main
#include "hub/HubTypes.h"
#include "shared/SharedTypes.h"

namespace arcade {

void RegisterGames(engine::TypeRegistry& registry) {
    // One line per subsystem, in subsystem order.
    hub::RegisterHubTypes(registry);
    shared::RegisterSharedTypes(registry);
<<<<<<< HEAD
    framework::RegisterFrameworkTypes(registry);
=======
    ring_shooter::RegisterRingShooterTypes(registry);
>>>>>>> main
}

}  // namespace arcade
