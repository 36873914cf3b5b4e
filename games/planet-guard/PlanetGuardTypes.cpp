/*
 * Ties each component class of this game to the text key it is registered under. The game's
 * descriptor, kGame, carries a pointer to this one function, so the registry is filled when that
 * pointer is called. A new component needs both its include and a line here.
 */
#include "games/planet-guard/PlanetGuardTypes.h"

#include "engine/core/Types.h"
#include "games/planet-guard/qv_AutoRotation.h"
#include "games/planet-guard/qv_EnemyController.h"
#include "games/planet-guard/qv_FloatingText.h"
#include "games/planet-guard/qv_GameManager.h"
#include "games/planet-guard/qv_Planet.h"
#include "games/planet-guard/qv_PlayService.h"
#include "games/planet-guard/qv_PlayerController.h"
#include "games/planet-guard/qv_ScoreManager.h"
#include "games/planet-guard/qv_Shaker.h"
#include "games/planet-guard/qv_SpawnerManager.h"
#include "games/planet-guard/qv_Stylish.h"
#include "games/planet-guard/qv_TextGradient.h"
#include "games/planet-guard/qv_TextSpace.h"
#include "games/planet-guard/qv_TimeManager.h"

namespace Varnholt {

// The game's components under "Varnholt.", the kit's under their plain names.
void RegisterPlanetGuardTypes(engine::TypeRegistry& reg) {
    // Keys are plain strings that the compiler doesn't check against the class. Renaming a class
    // leaves its key as it was, and changing a key breaks whatever still uses the old one.
    reg.Add<qv_GameManager>("Varnholt.qv_GameManager");
    reg.Add<qv_Planet>("Varnholt.qv_Planet");
    reg.Add<qv_TimeManager>("Varnholt.qv_TimeManager");
    reg.Add<qv_ScoreManager>("Varnholt.qv_ScoreManager");
    reg.Add<qv_SpawnerManager>("Varnholt.qv_SpawnerManager");
    reg.Add<qv_PlayerController>("Varnholt.qv_PlayerController");
    reg.Add<qv_EnemyController>("Varnholt.qv_EnemyController");
    reg.Add<qv_FloatingText>("Varnholt.qv_FloatingText");
    reg.Add<qv_AutoRotation>("Varnholt.qv_AutoRotation");
    reg.Add<qv_Shaker>("Varnholt.qv_Shaker");
    // These four classes sit in the nested namespace planet_guard, which their keys don't show.
    reg.Add<planet_guard::qv_PlayService>("qv_PlayService");
    reg.Add<planet_guard::qv_TextGradient>("qv_TextGradient");
    reg.Add<planet_guard::qv_TextSpace>("qv_TextSpace");
    reg.Add<planet_guard::qv_Stylish>("qv_Stylish");
}

}  // namespace Varnholt
