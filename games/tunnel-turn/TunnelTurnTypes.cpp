#include "games/tunnel-turn/TunnelTurnTypes.h"

#include "engine/core/Types.h"

namespace Torvanel::Grindlow {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Torvanel.Grindlow.GameManager");
void RegisterTunnelTurnTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Torvanel::Grindlow
