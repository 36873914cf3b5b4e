#include "games/flip-runner/FlipRunnerTypes.h"

#include "engine/core/Types.h"

namespace Torvanel::Ombrastel {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Torvanel.Ombrastel.GameManager");
void RegisterFlipRunnerTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Torvanel::Ombrastel
