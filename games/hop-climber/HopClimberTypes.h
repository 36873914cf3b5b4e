// Brick Hop: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Fawnridge {
void RegisterHopClimberTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{31, "hop-climber", "MenuFawnridge", "Brick Hop", RegisterHopClimberTypes};
}  // namespace Fawnridge
