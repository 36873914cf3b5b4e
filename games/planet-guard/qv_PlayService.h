// The leaderboard and achievement buttons' handlers over the platform's social service.
// Nothing in the game signs the player in; signed out, nothing is shown or reported.
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace planet_guard {

class qv_PlayService : public engine::Component {
public:
    // Identifiers at the service, set when the game has an account there.
    static constexpr const char* kLeaderboardId = "";
    static constexpr const char* kAchievementId = "";

    bool AuthentictatedOnStart = false;  // read by nothing

    static void Describe(engine::TypeBuilder<qv_PlayService>& t);

    bool isAuthenticated() const;
    void ShowLeaderBoard();
    void ShowAchievement();
    void UnlockAchievement(std::string id);
    void SignOut();
    bool SetScoreToLeaderBoard(int score);
    void ShotThisLeaderboard(std::string id) { (void)id; }
    void Authenticated() {}
    void ProcessAuth(bool succes) { (void)succes; }
};

}  // namespace planet_guard
