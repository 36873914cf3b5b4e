// The hub's settings in one place. The links and the advert identifier are placeholders
// until the collection has its own store pages and advert account.
#pragma once

#include "engine/core/Clock.h"

namespace hub::HubSettings {

// The app's page in the app store (rate buttons, the share text).
inline constexpr const char* kRateUrl = "https://store.example.com/apps/pocket-arcade-placeholder";
// The publisher's page in the app store (more games).
inline constexpr const char* kMoregameUrl = "https://store.example.com/developer/pocket-arcade-placeholder";
// The advert service's game identifier (seven digits; a public identifier, not a secret).
inline constexpr const char* kAdsId = "0000000";
// Points paid for one finished rewarded video.
inline constexpr int kAdsPoints = 20;
// Advert blackout window, local calendar dates, both ends included.
inline constexpr engine::CalendarDate kAdsBlackoutFirst{2019, 8, 19};
inline constexpr engine::CalendarDate kAdsBlackoutLast{2019, 8, 25};

}  // namespace hub::HubSettings
