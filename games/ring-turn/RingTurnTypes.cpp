/*
 * Registers the game's component classes with the engine's type registry, each under its class
 * name with the prefix Tessmoor; kGame in the header carries a pointer to this function.
 */
#include "games/ring-turn/RingTurnTypes.h"

#include "engine/core/Types.h"
#include "games/ring-turn/Dots.h"
#include "games/ring-turn/GameManager.h"
#include "games/ring-turn/InGameGUI.h"
#include "games/ring-turn/Menus.h"
#include "games/ring-turn/Rings.h"
#include "games/ring-turn/ShareScript.h"

namespace Tessmoor {

void RegisterRingTurnTypes(engine::TypeRegistry& reg) {
    // The string is separate from the class name, so renaming a class in code does not by itself
    // change the registered name.
    reg.Add<GameManager>("Tessmoor.GameManager");
    reg.Add<MainMenuManager>("Tessmoor.MainMenuManager");
    reg.Add<ModeMenuScript>("Tessmoor.ModeMenuScript");
    reg.Add<InGameGUI>("Tessmoor.InGameGUI");
    reg.Add<RingSpawner>("Tessmoor.RingSpawner");
    reg.Add<RingController>("Tessmoor.RingController");
    reg.Add<DotSpawner>("Tessmoor.DotSpawner");
    reg.Add<DotController>("Tessmoor.DotController");
    reg.Add<ObjectPoolerScript>("Tessmoor.ObjectPoolerScript");
    reg.Add<ShareScript>("Tessmoor.ShareScript");
    reg.Add<VideoAds>("Tessmoor.VideoAds");
    reg.Add<GooglePlayInGame>("Tessmoor.GooglePlayInGame");
}

}  // namespace Tessmoor
