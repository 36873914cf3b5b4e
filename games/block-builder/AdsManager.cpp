/*
 * Counts game overs from GameController's event and schedules the interstitial hook once enough
 * have passed. The subscription follows the component's enabled state, so a disabled manager
 * counts nothing.
 */
#include "games/block-builder/AdsManager.h"

#include "games/block-builder/SingleInstance.h"

namespace Pardavel {

using namespace engine;

void AdsManager::Describe(TypeBuilder<AdsManager>& t) {
    t.Field("disableAutoShowAds", &AdsManager::disableAutoShowAds);
    t.Field("gamesPerAd", &AdsManager::gamesPerAd);
    t.Field("showAdDelay", &AdsManager::showAdDelay);
    // ShowAd is overloaded, so the cast picks the version without arguments, the one Invoke asks
    // for by name below.
    t.Method("ShowAd", static_cast<void (AdsManager::*)()>(&AdsManager::ShowAd));
    t.Method("ShowRewardedAd", &AdsManager::ShowRewardedAd);
}

void AdsManager::EngineCreate() { ClaimSingleInstance(this, Instance); }

void AdsManager::EngineEnable() { GameController::NewGameEvent.Add(this, &AdsManager::OnGameEvent); }

void AdsManager::EngineDisable() { GameController::NewGameEvent.Remove(this, &AdsManager::OnGameEvent); }

void AdsManager::OnGameEvent(GameEvent e) {
    // Game overs that happen while automatic adverts are disabled are not counted.
    if (e != GameEvent::GAMEOVER || disableAutoShowAds) return;
    gameCount_ += 1;
    // With gamesPerAd at 3, the third game over schedules the hook and restarts the count at 0. A
    // value of 1 or less schedules it after every game over.
    if (gameCount_ >= gamesPerAd) {
        Invoke(this, "ShowAd", showAdDelay);
        gameCount_ = 0;
    }
}

void AdsManager::ShowAd() {
    ++showCount_;
    Log::Debug("interstitial advert hook (no advert service)");
}

void AdsManager::ShowAd(const std::string& zoneId) { (void)zoneId; }

void AdsManager::ShowRewardedAd() {}

bool AdsManager::IsAdReady(const std::string& zoneId) const {
    (void)zoneId;
    return false;
}

void AdsManager::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["gameCount"] = gameCount_;
    f["showCount"] = showCount_;
}

}  // namespace Pardavel
