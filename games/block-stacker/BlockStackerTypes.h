// Block Stacker: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Sablonne {
void RegisterBlockStackerTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{22, "block-stacker", "Sablonne", "Block Stacker", RegisterBlockStackerTypes};
}  // namespace Torvanel::Sablonne
