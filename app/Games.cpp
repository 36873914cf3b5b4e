#include "app/Games.h"

#include "engine/core/Types.h"
#include "framework/FrameworkTypes.h"
#include "games/block-builder/BlockBuilderTypes.h"
#include "games/piece-removal/PieceRemovalTypes.h"
#include "games/ring-shooter/RingShooterTypes.h"
#include "games/stair-hop/StairHopTypes.h"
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
    Torvanel::Plimsor::RegisterStairHopTypes(registry);
    Kestrune::RegisterPieceRemovalTypes(registry);
    Pardavel::RegisterBlockBuilderTypes(registry);
    ring_shooter::RegisterRingShooterTypes(registry);
}

}  // namespace arcade
