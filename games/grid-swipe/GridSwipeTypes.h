// Grid Dodge: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace grid_swipe {
void RegisterGridSwipeTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{32, "grid-swipe", "Swipe", "Grid Dodge", RegisterGridSwipeTypes};
}  // namespace grid_swipe
