// Ring Paddle: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Dunmerric {
void RegisterRingPaddleTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{30, "ring-paddle", "Dunmerric", "Ring Paddle", RegisterRingPaddleTypes};
}  // namespace Dunmerric
