// The one list of what the app holds: the hub, the shared components, the framework and
// every game, each by its descriptor (engine/core/GameInfo.h), in subsystem order.
#pragma once

#include <vector>

#include "engine/core/GameInfo.h"

namespace engine {
class TypeRegistry;
}

namespace arcade {
const std::vector<const engine::GameInfo*>& Subsystems();
// Registers every subsystem's types under its owner and folder.
void RegisterGames(engine::TypeRegistry& registry);
}  // namespace arcade
