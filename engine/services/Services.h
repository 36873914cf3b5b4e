// Front door of the platform services: adverts (Ads.h), the share sheet (Share.h),
// links (Url.h), leaderboard and achievements (Social.h), the phone bridge (Bridge.h),
// device facts and quit (Device.h). Each has one desktop implementation now, a stand-in
// where the service exists only on a phone; a phone build replaces the implementation
// without touching the games.
#pragma once

#include "engine/services/Ads.h"
#include "engine/services/Bridge.h"
#include "engine/services/Device.h"
#include "engine/services/Share.h"
#include "engine/services/Social.h"
#include "engine/services/Url.h"

namespace engine::Services {

// Joins the frame loop (service events in frame step 1) and adds the script commands
// `ad` and `service`. Links open in a browser only when `interactive`.
void Install(bool interactive);
void SetInteractive(bool on);
// Every stand-in back to its first state (between test runs).
void ResetStandIns();

}  // namespace engine::Services
