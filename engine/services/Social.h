// The leaderboard and achievement service. The desktop stand-in is never signed in
// unless the script says `service signed-in on`; signed out, every call fails (its
// callback gets false) and shows nothing; signed in, calls succeed. Callbacks run on
// the main thread at the next frame (not when their owner was destroyed meanwhile).
// Every call is recorded (report event "service": call, id, value).
//
//   if (Social::IsSignedIn())
//       Social::ReportProgress(Master, 100, [self](bool ok) { if (ok && self) self->Unlocked(0); }, this);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace engine::Social {

bool IsSignedIn();
void Authenticate(std::function<void(bool)> done = {}, Tracked* owner = nullptr);
void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done = {},
                    Tracked* owner = nullptr);
void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done = {},
                 Tracked* owner = nullptr);
void ShowLeaderboard();
void ShowAchievements();

namespace StandIn {
void SetSignedIn(bool on);
void Reset();
}  // namespace StandIn

}  // namespace engine::Social
