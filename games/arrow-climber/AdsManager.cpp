/*
 * Keeps a count of plays in the stored preferences, mirrored in adCounter, and starts it over once
 * it reaches showAdAfterPlays or when ShowAd is called.
 */
#include "games/arrow-climber/AdsManager.h"

#include "engine/prefs/Prefs.h"

namespace Brenwold {

using namespace engine;

void AdsManager::Describe(TypeBuilder<AdsManager>& t) {
    // The labels stand in the order of the enum's values, 0 to 2.
    t.Field("adType", &AdsManager::adType, {"NO_ADS", "VIDEO_ADS", "ADMOB"});
    t.Field("showAdOnStart", &AdsManager::showAdOnStart);
    t.Field("adCounter", &AdsManager::adCounter);
    t.Field("showAdAfterPlays", &AdsManager::showAdAfterPlays);
    t.Field("bannerUnitId", &AdsManager::bannerUnitId);
    t.Field("interstitialUnitId", &AdsManager::interstitialUnitId);
    t.Method("RequestAd", &AdsManager::RequestAd);
    t.Method("ShowAd", &AdsManager::ShowAd);
}

void AdsManager::EngineStart() {
    if (showAdOnStart && adType != AdType::ADMOB) {
        adCounter = 0;
        Prefs::SetInt(AdCounter, 0);
    }
}

void AdsManager::RequestAd() {
    // The stored value wins over the field, so the count carries on from an earlier run of the
    // app.
    adCounter = Prefs::GetInt(AdCounter, 0);
    if (adCounter >= showAdAfterPlays) {
        // An advert would be due here.
        adCounter = 0;
        Prefs::SetInt(AdCounter, 0);
    }
    adCounter = Prefs::AddInt(AdCounter, 1);
}

void AdsManager::ShowAd() {
    adCounter = 0;
    Prefs::SetInt(AdCounter, 0);
}

}  // namespace Brenwold
