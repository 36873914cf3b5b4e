// Colour Floor: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Mirrowel {
void RegisterColourFloorTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{24, "colour-floor", "Mirrowel", "Colour Floor", RegisterColourFloorTypes};
}  // namespace Torvanel::Mirrowel
