// Skyline Flight: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Selvaran {
void RegisterSkylineTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{29, "skyline", "MenuSelvaran", "Skyline Flight", RegisterSkylineTypes};
}  // namespace Selvaran
