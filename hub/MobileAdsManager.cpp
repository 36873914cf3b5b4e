/*
 * Keeps one advert manager across scenes and holds back its requests during the blackout window.
 * EngineCreate publishes it in Instance and registers it as a listener. ShowSpecialVideo stores
 * the next scene, and OnVideoAdFinish loads it once the video ends.
 */
#include "hub/MobileAdsManager.h"

#include <tuple>

#include "hub/CommonData.h"

namespace hub {

using namespace engine;

void MobileAdsManager::Describe(TypeBuilder<MobileAdsManager>& t) {
    t.Field("NextSceneName", &MobileAdsManager::NextSceneName);
    t.Field("SceneVideo", &MobileAdsManager::SceneVideo);
    t.Method("ShowVideoAd", &MobileAdsManager::ShowVideoAd);
    t.Method("ShowSpecialVideo", &MobileAdsManager::ShowSpecialVideo);
}

void MobileAdsManager::EngineCreate() {
    // The count includes this component, so more than 1 means another exists. The copy leaves
    // before touching Instance or registering, and its EngineDestroy then removes nothing.
    if (FindObjectsOfType<MobileAdsManager>(true).size() > 1) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    object().KeepAcrossScenes();
    Instance = this;
    InitVideoAds();
}

void MobileAdsManager::EngineDestroy() {
    if (registered_) Ads::RemoveListener(this);
}

bool MobileAdsManager::IsCanRequestAds() {
    // Year, month and day each from a reading of the local clock.
    int year = Clock::Now().year, month = Clock::Now().month, day = Clock::Now().day;
    auto date = std::make_tuple(year, month, day);
    const auto& a = HubSettings::kAdsBlackoutFirst;
    const auto& b = HubSettings::kAdsBlackoutLast;
    // Tuples compare year first, then month, then day, so month 3, day 1 ranks after month 2, day
    // 28.
    bool inside = date >= std::make_tuple(a.year, a.month, a.day) && date <= std::make_tuple(b.year, b.month, b.day);
    return !inside;
}

void MobileAdsManager::InitVideoAds() {
    // This runs only at creation: a manager created inside the window stays unregistered, and
    // ShowSpecialVideo goes straight to the scene.
    if (!IsCanRequestAds()) return;
    // Listening starts before initialisation, so that no event raised by it is missed.
    Ads::AddListener(this);
    registered_ = true;
    if (!Ads::IsInitialized()) Ads::Initialize(CommonData::AdsID);
}

bool MobileAdsManager::IsRewardedVideoReady() const { return IsCanRequestAds() && Ads::IsReady("rewardedVideo"); }
bool MobileAdsManager::IsVideoReady() const { return IsCanRequestAds() && Ads::IsReady("video"); }

void MobileAdsManager::ShowVideoAd() {
    if (IsCanRequestAds()) Ads::Show("video");
}

void MobileAdsManager::ShowSpecialVideo(std::string nextScene) {
    NextSceneName = std::move(nextScene);
    // A manager that never registered would not hear the finish: go on at once.
    if (registered_ && IsCanRequestAds() && Ads::IsReady("video")) {
        SceneVideo = true;
        Ads::Show("video");
        return;
    }
    if (!NextSceneName.empty()) Scenes::Load(NextSceneName);
}

void MobileAdsManager::OnVideoAdFinish(const std::string&, AdResult result) {
    if (result == AdResult::Failed) Log::Warning("The ad did not finish due to an error.");
    // SceneVideo marks a video shown before a scene; other videos finish here too and must not
    // change scenes. The result is not checked, so a failed video still leads on to the scene.
    if (SceneVideo && !NextSceneName.empty()) Scenes::Load(NextSceneName);
    SceneVideo = false;
}

}  // namespace hub
