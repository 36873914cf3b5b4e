// The block game's advert facade: its show operations do nothing and no advert is ever
// ready; it counts game overs and runs the (empty) interstitial hook after every
// `gamesPerAd`-th one. A single instance that survives scene loads.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "games/block-builder/GameController.h"

namespace Pardavel {

enum class AdType : int32_t { NORMAL = 0, REWARDED = 1 };
enum class AdEvent : int32_t { FINISHED = 0, SKIPPED = 1, FAILED = 2 };

class AdsManager : public engine::Component {
public:
    bool disableAutoShowAds = false;
    int gamesPerAd = 3;
    float showAdDelay = 3;  // seconds

    static inline engine::Ref<AdsManager> Instance;
    // Never raised: there is no advert service behind this facade.
    static inline engine::Event<AdType, AdEvent> NewAdEvent;

    static void Describe(engine::TypeBuilder<AdsManager>& t);

    void ShowAd();
    void ShowAd(const std::string& zoneId);
    void ShowRewardedAd();
    bool IsAdReady(const std::string& zoneId) const;

    int GameCount() const { return gameCount_; }
    // How often the interstitial hook ran (for checks).
    int ShowCount() const { return showCount_; }

    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(engine::json& fields) const override;

private:
    void OnGameEvent(GameEvent e);
    int gameCount_ = 0;
    int showCount_ = 0;
};

}  // namespace Pardavel
