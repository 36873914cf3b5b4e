#include "games/lane-jumper/LaneJumperTypes.h"

#include "engine/core/Types.h"

namespace lane_jumper {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("lane_jumper.GameManager");
void RegisterLaneJumperTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace lane_jumper
