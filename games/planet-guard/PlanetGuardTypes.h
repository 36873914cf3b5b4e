// Planet Guard: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Varnholt {
void RegisterPlanetGuardTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{26, "planet-guard", "Varnholt", "Planet Guard", RegisterPlanetGuardTypes};
}  // namespace Varnholt
