// The piece-removal game's descriptor and the registration of its component types.
#pragma once

#include "engine/core/GameInfo.h"

namespace Kestrune {

void RegisterPieceRemovalTypes(engine::TypeRegistry& reg);
inline constexpr engine::GameInfo kGame{6, "piece-removal", "MenuOndrel", "Hex Drop", RegisterPieceRemovalTypes};
constexpr int kOwner = kGame.owner;

}  // namespace Kestrune
