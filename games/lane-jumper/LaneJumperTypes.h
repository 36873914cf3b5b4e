// Lane Jumper: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace lane_jumper {
void RegisterLaneJumperTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{27, "lane-jumper", "Brastow", "Lane Jumper", RegisterLaneJumperTypes};
}  // namespace lane_jumper
