// Registration of the piece-removal game's component types (subsystem 6).
#pragma once

#include "engine/core/Types.h"

namespace Kestrune {

constexpr int kOwner = 6;
void RegisterPieceRemovalTypes(engine::TypeRegistry& reg);

}  // namespace Kestrune
