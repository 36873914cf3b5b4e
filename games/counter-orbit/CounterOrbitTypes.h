// Counter Orbit: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Kernwick {
void RegisterCounterOrbitTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{14, "counter-orbit", "Kernwick", "Counter Orbit", RegisterCounterOrbitTypes};
}  // namespace Torvanel::Kernwick
