/*
 * Enters the game's component types in the engine's registry under their full names; kGame carries
 * this function in the game's descriptor.
 */
#include "games/tunnel-turn/TunnelTurnTypes.h"

#include "engine/core/Types.h"
#include "games/tunnel-turn/CanvasManager.h"
#include "games/tunnel-turn/GameManager.h"
#include "games/tunnel-turn/Obstacle.h"
#include "games/tunnel-turn/PhysicsHelpers.h"

namespace Torvanel::Grindlow {

void RegisterTunnelTurnTypes(engine::TypeRegistry& reg) {
    // The names are spelled out by hand, so renaming a class does not change the name it is
    // registered under.
    reg.Add<GameManager>("Torvanel.Grindlow.GameManager");
    reg.Add<CanvasManager>("Torvanel.Grindlow.CanvasManager");
    reg.Add<ObstacleLogic>("Torvanel.Grindlow.ObstacleLogic");
    reg.Add<ObstacleCollisionDetection>("Torvanel.Grindlow.ObstacleCollisionDetection");
    reg.Add<FollowCube>("Torvanel.Grindlow.FollowCube");
    reg.Add<DontGoThroughThings>("Torvanel.Grindlow.DontGoThroughThings");
}

}  // namespace Torvanel::Grindlow
