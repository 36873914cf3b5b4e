// Orbit Tap: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace orbit_timing {
void RegisterOrbitTimingTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{28, "orbit-timing", "OrbitTiming", "Orbit Tap", RegisterOrbitTimingTypes};
}  // namespace orbit_timing
