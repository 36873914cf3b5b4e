// Tap Physics: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace tap_physics {
void RegisterTapPhysicsTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{19, "tap-physics", "AssembleLevels", "Tap Physics", RegisterTapPhysicsTypes};
}  // namespace tap_physics
