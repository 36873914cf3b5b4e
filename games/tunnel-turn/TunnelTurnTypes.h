// Tunnel Turn: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Grindlow {
void RegisterTunnelTurnTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{21, "tunnel-turn", "Grindlow", "Tunnel Turn", RegisterTunnelTurnTypes};
}  // namespace Torvanel::Grindlow
