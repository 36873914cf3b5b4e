// Octagon Track: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Farrowen {
void RegisterOctagonTrackTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{12, "octagon-track", "Farrowen", "Octagon Track", RegisterOctagonTrackTypes};
}  // namespace Torvanel::Farrowen
