// Wall Jump: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Pelligrin {
void RegisterWallJumpTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{11, "wall-jump", "Pelligrin", "Wall Jump", RegisterWallJumpTypes};
}  // namespace Torvanel::Pelligrin
