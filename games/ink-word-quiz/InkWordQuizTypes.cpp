#include "games/ink-word-quiz/InkWordQuizTypes.h"

#include "engine/core/Types.h"

namespace Wendrath {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Wendrath.GameManager");
void RegisterInkWordQuizTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Wendrath
