// The bridge to the platform's leaderboard and achievement service: five score
// achievements and the score leaderboard. One instance lives from the first scene that
// carries it until the app ends; after every scene load it checks the achievements and
// reports the last score. Nothing in the game signs the player in.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace Kestrune {

class GooglePlayManager : public engine::Component {
public:
    // Identifiers at the service (settings of the service account).
    static constexpr const char* LEADERBOARDS_SCORE = "leaderboard_ondrel_score";
    static constexpr const char* Master = "achievement_ondrel_master";
    static constexpr const char* Pro = "achievement_ondrel_pro";
    static constexpr const char* God = "achievement_ondrel_god";
    static constexpr const char* UnlockMaster = "achievement_ondrel_unlock_master";
    static constexpr const char* GameLeader = "achievement_ondrel_game_leader";
    static constexpr int kThresholds[5] = {300, 600, 1200, 1600, 2000};

    static inline engine::Ref<GooglePlayManager> singleton;

    std::vector<std::string> achievements_names{Master, Pro, God, UnlockMaster, GameLeader};
    // The unlocked flags, one per identifier; until InitializeAchievements takes the
    // manager's array, five locked flags.
    std::vector<bool> achievements = std::vector<bool>(5, false);
    engine::Ref<engine::AudioSource> sound;

    static void Describe(engine::TypeBuilder<GooglePlayManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineSceneLoaded() override;

    void InitializeAchievements();
    void CheckIfAnyUnlockedAchievements();
    void UnlockAchievements(int index);
    void ReportScore(int score);
    void OpenLeaderboardsScore() {}
    void OpenAchievements();

private:
    void Unlocked(int index);
};

}  // namespace Kestrune
