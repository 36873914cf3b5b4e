// Arrow Climber: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Brenwold {
void RegisterArrowClimberTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{9, "arrow-climber", "Brenwold", "Arrow Climber", RegisterArrowClimberTypes};
}  // namespace Brenwold
