/*
 * Adds the brick hop's component types to the engine's type registry, each under a "Fawnridge."
 * name. kGame in the header holds a pointer to this function, so the types can be registered
 * through the game's descriptor.
 */
#include "games/hop-climber/HopClimberTypes.h"

#include "engine/core/Types.h"
#include "games/hop-climber/BrickController.h"
#include "games/hop-climber/ButtonFunctions.h"
#include "games/hop-climber/GameController.h"
#include "games/hop-climber/Obstacles.h"
#include "games/hop-climber/SoundManager.h"

namespace Fawnridge {

// Every component type of the game, under its qualified name.
void RegisterHopClimberTypes(engine::TypeRegistry& reg) {
    // The names are written out by hand, so renaming a class does not change its registered name.
    reg.Add<GameController>("Fawnridge.GameController");
    reg.Add<BrickController>("Fawnridge.BrickController");
    reg.Add<SoundManager>("Fawnridge.SoundManager");
    reg.Add<ToggleSound>("Fawnridge.ToggleSound");
    reg.Add<StartMenu_ButtonFunctions>("Fawnridge.StartMenu_ButtonFunctions");
    reg.Add<Game_ButtonFunctions>("Fawnridge.Game_ButtonFunctions");
    reg.Add<ObstacleSpawner>("Fawnridge.ObstacleSpawner");
    reg.Add<Obstacle>("Fawnridge.Obstacle");
    reg.Add<CameraFollow>("Fawnridge.CameraFollow");
    reg.Add<CameraShake>("Fawnridge.CameraShake");
}

}  // namespace Fawnridge
