// Gate Flapper: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Drumbeck {
void RegisterSegmentGateTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{17, "segment-gate", "Drumbeck", "Gate Flapper", RegisterSegmentGateTypes};
}  // namespace Torvanel::Drumbeck
