/*
 * Enters the six component types of the game in the registry, each under a name with its namespace
 * in front; the game's descriptor carries this function as a pointer.
 */
#include "games/skyline/SkylineTypes.h"

#include "engine/core/Types.h"
#include "games/skyline/MenuManager.h"
#include "games/skyline/ObstacleManager.h"
#include "games/skyline/PlayerManager.h"

namespace Selvaran {

void RegisterSkylineTypes(engine::TypeRegistry& reg) {
    reg.Add<PlayerManager>("Selvaran.PlayerManager");
    reg.Add<DestroyTimer>("Selvaran.DestroyTimer");
    reg.Add<ObstacleManager>("Selvaran.ObstacleManager");
    reg.Add<Carmovement>("Selvaran.Carmovement");
    reg.Add<MenuManager>("Selvaran.MenuManager");
    reg.Add<Cameramovement>("Selvaran.Cameramovement");
}

}  // namespace Selvaran
