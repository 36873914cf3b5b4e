#include "games/block-stacker/BlockStackerTypes.h"

#include "engine/core/Types.h"

namespace Torvanel::Sablonne {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Torvanel.Sablonne.GameManager");
void RegisterBlockStackerTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Torvanel::Sablonne
