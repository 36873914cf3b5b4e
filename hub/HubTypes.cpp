#include "hub/HubTypes.h"

#include "hub/GameData.h"
#include "hub/MobileAdsManager.h"
#include "hub/SceneComponents.h"

namespace hub {

void RegisterHubTypes(engine::TypeRegistry& reg) {
    auto scope = reg.Owner(kOwner, "hub");
    reg.Add<GameData>("GameData");
    reg.Add<MobileAdsManager>("MobileAdsManager");
    reg.Add<ExitScene>("ExitScene");
    reg.Add<HideObject>("HideObject");
    reg.Add<SetScreen>("SetScreen");
    reg.Add<DesactivateIfWeb>("DesactivateIfWeb");
    reg.Add<SplashScene>("SplashScene");
    reg.Add<LeaderboardiOSManager>("LeaderboardiOSManager");
    reg.Add<AdsManager>("AdsManager");
}

}  // namespace hub
