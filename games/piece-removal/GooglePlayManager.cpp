/*
 * Links the manager of the current scene to the platform's social service. After a scene load it
 * compares the current score with five rising thresholds and reports the last score. An unlock
 * counts only when the service confirms it through a callback, which sets the flag here, merges it
 * into the manager and saves. Unlocks and scores are sent only while a player is signed in.
 */
#include "games/piece-removal/GooglePlayManager.h"

#include "engine/services/Social.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/SoundSwitch.h"

namespace Kestrune {

using namespace engine;

void GooglePlayManager::Describe(TypeBuilder<GooglePlayManager>& t) {
    t.Field("achievements", &GooglePlayManager::achievements);
    t.Method("InitializeAchievements", &GooglePlayManager::InitializeAchievements);
    t.Method("CheckIfAnyUnlockedAchievements", &GooglePlayManager::CheckIfAnyUnlockedAchievements);
    t.Method("UnlockAchievements", &GooglePlayManager::UnlockAchievements);
    t.Method("ReportScore", &GooglePlayManager::ReportScore);
    t.Method("OpenLeaderboardsScore", &GooglePlayManager::OpenLeaderboardsScore);
    t.Method("OpenAchievements", &GooglePlayManager::OpenAchievements);
}

void GooglePlayManager::EngineCreate() {
    // Loading a scene that carries this component again creates a second one. The newcomer
    // destroys its whole object and the first stays registered.
    if (singleton && singleton.Get() != this) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    singleton = Ref<GooglePlayManager>(this);
    object().KeepAcrossScenes();
}

void GooglePlayManager::EngineStart() { sound = object().GetComponent<AudioSource>(); }

void GooglePlayManager::EngineSceneLoaded() {
    // Only the registered instance goes on, so a duplicate cannot report the score a second time.
    if (singleton.Get() != this) return;
    CheckIfAnyUnlockedAchievements();
    if (auto gm = GameManager::instance) ReportScore(gm->lastScore);
}

void GooglePlayManager::InitializeAchievements() {
    auto gm = GameManager::instance;
    if (!gm) return;
    achievements = gm->achievements;
    // Fitted to the identifiers, so the loop below and later lookups by index stay in range
    // whatever length the manager's array had.
    achievements.resize(achievements_names.size(), false);
    for (size_t k = 0; k < achievements_names.size(); ++k)
        if (!achievements[k]) Social::ReportProgress(achievements_names[k], 0);
}

void GooglePlayManager::CheckIfAnyUnlockedAchievements() {
    if (!Social::IsSignedIn()) return;
    for (int k = 0; k < 5; ++k) {
        auto gm = GameManager::instance;
        if (!gm) return;
        // A score of 650 passes 300 and 600, so indices 0 and 1 are requested if still locked,
        // while index 2 waits for 1200.
        if (gm->currentScore >= kThresholds[k] && !achievements[size_t(k)]) UnlockAchievements(k);
    }
}

void GooglePlayManager::UnlockAchievements(int index) {
    if (index < 0 || size_t(index) >= achievements_names.size() || !Social::IsSignedIn()) return;
    // The reply may come after this component is gone; the callback tests this reference and then
    // drops the reply.
    Ref<GooglePlayManager> self(this);
    // The flag is not set here but in the callback, so a failed report leaves the achievement
    // locked and a later check tries again.
    Social::ReportProgress(
        achievements_names[size_t(index)], 100,
        [self, index](bool ok) {
            if (ok && self) self->Unlocked(index);
        },
        this);
}

// Relies on UnlockAchievements having checked the index. The flag is set here even when no manager
// is present to save it.
void GooglePlayManager::Unlocked(int index) {
    PlayClick(sound);
    achievements[size_t(index)] = true;
    auto gm = GameManager::instance;
    if (!gm) return;
    // Merged flag by flag: the manager may hold unlocks this array has not seen.
    gm->achievements.resize(GameManager::kAchievementCount, false);
    for (size_t k = 0; k < achievements.size() && k < gm->achievements.size(); ++k)
        if (achievements[k]) gm->achievements[k] = true;
    gm->Save();
}

void GooglePlayManager::ReportScore(int score) {
    if (!Social::IsSignedIn()) return;
    Social::ReportScore(int64_t(score), LEADERBOARDS_SCORE);
}

void GooglePlayManager::OpenAchievements() {
    if (Social::IsSignedIn()) Social::ShowAchievements();
}

}  // namespace Kestrune
