// Dot Tail: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace dot_tail {
void RegisterDotTailTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{18, "dot-tail", "Trellow", "Dot Tail", RegisterDotTailTypes};
}  // namespace dot_tail
