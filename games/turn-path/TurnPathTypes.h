// Turn Path: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace turn_path {
void RegisterTurnPathTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{23, "turn-path", "Fendry", "Turn Path", RegisterTurnPathTypes};
}  // namespace turn_path
