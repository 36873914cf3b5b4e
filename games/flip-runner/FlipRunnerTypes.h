// Flip Runner: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Ombrastel {
void RegisterFlipRunnerTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{16, "flip-runner", "Ombrastel", "Flip Runner", RegisterFlipRunnerTypes};
}  // namespace Torvanel::Ombrastel
