/*
 * Passes the leaderboard and achievement buttons on to the social service. No sign-in state is
 * kept here: isAuthenticated asks the service on each call, so a change of state counts from the
 * next press. Showing the leaderboard and unlocking an achievement depend on that answer.
 */
#include "games/planet-guard/qv_PlayService.h"

#include "engine/services/Social.h"

namespace planet_guard {

using namespace engine;

void qv_PlayService::Describe(TypeBuilder<qv_PlayService>& t) {
    t.Field("AuthentictatedOnStart", &qv_PlayService::AuthentictatedOnStart);
    t.Method("ShowLeaderBoard", &qv_PlayService::ShowLeaderBoard);
    t.Method("ShowAchievement", &qv_PlayService::ShowAchievement);
    t.Method("UnlockAchievement", &qv_PlayService::UnlockAchievement);
    t.Method("SignOut", &qv_PlayService::SignOut);
    t.Method("SetScoreToLeaderBoard", &qv_PlayService::SetScoreToLeaderBoard);
    t.Method("ShotThisLeaderboard", &qv_PlayService::ShotThisLeaderboard);
    t.Method("Authenticated", &qv_PlayService::Authenticated);
    t.Method("ProcessAuth", &qv_PlayService::ProcessAuth);
}

bool qv_PlayService::isAuthenticated() const { return Social::IsSignedIn(); }

void qv_PlayService::ShowLeaderBoard() {
    if (isAuthenticated()) Social::ShowLeaderboard();
}

void qv_PlayService::ShowAchievement() { Social::ShowAchievements(); }

void qv_PlayService::UnlockAchievement(std::string id) {
    // Reports a progress of 100 for the given id. The callback is empty, so the outcome reaches
    // neither the player nor the game.
    if (isAuthenticated()) Social::ReportProgress(id, 100, [](bool) {}, this);
}

void qv_PlayService::SignOut() { (void)isAuthenticated(); }

bool qv_PlayService::SetScoreToLeaderBoard(int score) {
    (void)score;
    // The same answer for every score, so a caller cannot take the score as posted.
    return false;
}

}  // namespace planet_guard
