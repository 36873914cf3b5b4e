#include "games/octagon-track/OctagonTrackTypes.h"

#include "engine/core/Types.h"

namespace Torvanel::Farrowen {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Torvanel.Farrowen.GameManager");
void RegisterOctagonTrackTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Torvanel::Farrowen
