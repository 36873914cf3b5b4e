/*
 * Adds the hub's component types to the engine's type registry. The descriptor kGame carries a
 * pointer to this function, so whoever holds the descriptor can register the hub without knowing
 * its classes.
 */
#include "hub/HubTypes.h"

#include "hub/CameraAdjust.h"
#include "hub/GameData.h"
#include "hub/MainMenuController.h"
#include "hub/MenuButtonState.h"
#include "hub/MobileAdsManager.h"
#include "hub/MusicController.h"
#include "hub/SceneComponents.h"
#include "hub/StartSceneControl.h"

namespace hub {

// A new hub component needs its own line here. The name is a separate string: renaming a class
// leaves it as it was, and lookups by name depend on it.
void RegisterHubTypes(engine::TypeRegistry& reg) {
    reg.Add<GameData>("GameData");
    reg.Add<MobileAdsManager>("MobileAdsManager");
    reg.Add<ExitScene>("ExitScene");
    reg.Add<HideObject>("HideObject");
    reg.Add<SetScreen>("SetScreen");
    reg.Add<DesactivateIfWeb>("DesactivateIfWeb");
    reg.Add<SplashScene>("SplashScene");
    reg.Add<LeaderboardiOSManager>("LeaderboardiOSManager");
    reg.Add<AdsManager>("AdsManager");
    reg.Add<ButtonOpenUrl>("ButtonOpenUrl");
    reg.Add<CameraAdjust>("CameraAdjust");
    reg.Add<MusicController>("MusicController");
    reg.Add<StartSceneControl>("StartSceneControl");
    reg.Add<MainMenuController>("MainMenuController");
    reg.Add<MenuButtonState>("MenuButtonState");
}

}  // namespace hub
