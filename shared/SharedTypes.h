// Registers the shared components' types (resources in data/resources/shared).
#pragma once

#include "engine/core/GameInfo.h"

namespace shared {
void RegisterSharedTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{2, "shared", "", "Shared game components", RegisterSharedTypes};
constexpr int kOwner = kGame.owner;
}  // namespace shared
