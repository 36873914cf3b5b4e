// Registers the hub's component types (resources in data/resources/hub).
#pragma once

#include "engine/core/GameInfo.h"

namespace hub {
void RegisterHubTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{1, "hub", "", "Hub", RegisterHubTypes};
constexpr int kOwner = kGame.owner;
}  // namespace hub
