/*
 * Hands the game's component types to the engine's registry through the function that kGame points
 * to.
 */
#include "games/lane-jumper/LaneJumperTypes.h"

#include "engine/core/Types.h"
#include "games/lane-jumper/Floors.h"
#include "games/lane-jumper/GameManagerBrastow.h"
#include "games/lane-jumper/Panels.h"
#include "games/lane-jumper/PlayerControllerBrastow.h"
#include "games/lane-jumper/SoundManagerBrastow.h"

namespace lane_jumper {

// Every component type of the game, under its plain name.
void RegisterLaneJumperTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManagerBrastow>("GameManagerBrastow");
    reg.Add<SoundManagerBrastow>("SoundManagerBrastow");
    reg.Add<MainGUI>("MainGUI");
    // StartMenu and GameOver derive from SoundPanel, which has no entry of its own; each describes
    // the shared sound members itself, through DescribeSoundPanel.
    reg.Add<StartMenu>("StartMenu");
    reg.Add<GameOver>("GameOver");
    reg.Add<FloorController>("FloorController");
    reg.Add<Floor>("Floor");
    reg.Add<PlayerControllerBrastow>("PlayerControllerBrastow");
    reg.Add<ParticleAutoDestroy>("ParticleAutoDestroy");
}

}  // namespace lane_jumper
