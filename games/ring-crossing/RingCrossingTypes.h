// Ring Cross: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Vessiko {
void RegisterRingCrossingTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{13, "ring-crossing", "Vessiko", "Ring Cross", RegisterRingCrossingTypes};
}  // namespace Torvanel::Vessiko
