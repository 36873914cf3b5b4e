// The advert hook: counts the runs that end and says when an advert would be due. No
// advert is ever shown and nothing reads the unit identifiers (they stay empty).
#pragma once

#include <string>

#include "games/arrow-climber/Singleton.h"

namespace Brenwold {

class AdsManager : public Singleton<AdsManager> {
public:
    enum class AdType { NO_ADS = 0, VIDEO_ADS = 1, ADMOB = 2 };
    static inline const char* AdCounter = "AdCounter";

    AdType adType = AdType::NO_ADS;
    bool showAdOnStart = false;
    int adCounter = 0;
    int showAdAfterPlays = 3;
    std::string bannerUnitId;
    std::string interstitialUnitId;

    static void Describe(engine::TypeBuilder<AdsManager>& t);
    void EngineStart() override;

    // Called once per failed run: the stored counter runs 1, 2, ..., showAdAfterPlays, 1, ...
    void RequestAd();
    // Resets the counter (the point at which an advert would have been shown).
    void ShowAd();
};

}  // namespace Brenwold
