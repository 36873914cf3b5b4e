// Static settings read by the hub and the games, and the main menu's panel-open flag.
// Statics live for the whole run; scene loads never touch them.
#pragma once

#include <string>

#include "hub/HubSettings.h"

namespace hub {

class CommonData {
public:
    CommonData() = delete;
    static inline std::string RateUrl = HubSettings::kRateUrl;
    static inline std::string MoregameUrl = HubSettings::kMoregameUrl;
    static inline std::string AdsID = HubSettings::kAdsId;
    static inline int AdsPoints = HubSettings::kAdsPoints;
    // True while a modal panel of the main menu is open.
    static inline bool UIPanelShow = false;
};

}  // namespace hub
