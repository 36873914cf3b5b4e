// Ring Turn: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Tessmoor {
void RegisterRingTurnTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{15, "ring-turn", "TitleTessmoor", "Ring Turn", RegisterRingTurnTypes};
}  // namespace Tessmoor
