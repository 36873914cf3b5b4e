// Registers the stair-hop game's component types (resources in
// data/resources/stair-hop), namespace Torvanel.Plimsor.
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Plimsor {
void RegisterStairHopTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{5, "stair-hop", "Plimsor", "Stair Hop", RegisterStairHopTypes};
constexpr int kOwner = kGame.owner;
}  // namespace Torvanel::Plimsor
