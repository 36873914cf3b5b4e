/*
 * Adds the game's component types to the engine's registry under fixed names; kGame, the game's
 * descriptor, carries a pointer to this function.
 */
#include "games/orbit-timing/OrbitTimingTypes.h"

#include "engine/core/Types.h"
#include "games/orbit-timing/Dots.h"
#include "games/orbit-timing/GameManager.h"
#include "games/orbit-timing/MenuManager.h"
#include "games/orbit-timing/SoundManager.h"

namespace orbit_timing {

// Every component type of the game, under its plain name.
void RegisterOrbitTimingTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("GameManager");
    reg.Add<MenuManager>("MenuManager");
    reg.Add<Dots>("Dots");
    reg.Add<DotSpawner>("DotSpawner");
    reg.Add<CameraFollow>("CameraFollow");
    reg.Add<FloatingText>("FloatingText");
    reg.Add<MainMenuUI>("MainMenuUI");
    reg.Add<MainMenuStartMenu>("MainMenuStartMenu");
    reg.Add<MainMenuGameOver>("MainMenuGameOver");
    // The one name with its namespace in front; the others are the bare class names.
    reg.Add<Dot::SoundManager>("Dot.SoundManager");
}

}  // namespace orbit_timing
