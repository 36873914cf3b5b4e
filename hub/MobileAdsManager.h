// The hub's advert component: survives scene loads, initialises the advert service,
// answers whether a rewarded video can be shown now, and can show a plain video before
// loading a scene. The screens pay for rewarded videos themselves.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/services/Ads.h"

namespace hub {

class MobileAdsManager : public engine::Component, public engine::AdListener {
public:
    static inline engine::Ref<MobileAdsManager> Instance;
    std::string NextSceneName;
    bool SceneVideo = false;

    static void Describe(engine::TypeBuilder<MobileAdsManager>& t);
    void EngineCreate() override;
    void EngineDestroy() override;

    bool IsRewardedVideoReady() const;
    bool IsVideoReady() const;
    void ShowVideoAd();
    void ShowSpecialVideo(std::string nextScene);

    void OnVideoAdReady(const std::string&) override {}
    void OnVideoAdError(const std::string&) override {}
    void OnVideoAdStart(const std::string&) override {}
    void OnVideoAdFinish(const std::string& placementId, engine::AdResult result) override;

    // False exactly when the local date lies in the advert blackout window.
    static bool IsCanRequestAds();

private:
    void InitVideoAds();
    bool registered_ = false;
};

}  // namespace hub
