// The piece-removal game's manager: owns the saved record while a scene of the game
// runs, holds its working copy and the state of the run in progress, and writes the
// record back when another component asks it to. Every scene of the game carries its
// own manager (managers do not survive scene loads); the newest is `instance`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "games/piece-removal/GameDataOndrel.h"

namespace Kestrune {

class GameManager : public engine::Component {
public:
    static constexpr int kSkinCount = 12;
    static constexpr int kAchievementCount = 5;
    static constexpr int kMaxStars = 3;

    // The most recently created manager; reads as absent once its scene is gone.
    static inline engine::Ref<GameManager> instance;

    // ---- scene data ----
    int totalLevel = 5;
    int currentLevel = 0;
    int starsGot = 0;

    // ---- run state ----
    GameDataOndrel data;
    bool hasData = false;
    std::string sceneName;
    bool gameOver = false;
    int currentScore = 0;
    int blocksSolved = 0;

    // ---- working copy of the record ----
    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    bool canShowAds = true;
    bool fbBtnClicked = false;
    bool twitterBtnClicked = false;
    int bestScore = 0;
    int lastScore = 0;
    std::vector<bool> skinUnlocked;
    std::vector<bool> achievements;
    int selectedSkin = 0;
    int points = 10;
    std::vector<bool> levels;
    std::vector<int> starAchieved;

    static void Describe(engine::TypeBuilder<GameManager>& t);

    void EngineCreate() override;
    void EngineDumpState(nlohmann::json& fields) const override;

    void InitializeGameVariables();
    // Reads the save file into `data`; on any failure `data` stays as it was.
    void Load();
    // Carries the working copy into `data` and writes it (atomically). Unchanged
    // records are not written again. False when the write failed.
    bool Save();
    void ResetGameManager();

    // The endless scene is the one named "GameOndrel"; every other scene is a level.
    bool IsEndless() const { return sceneName == "GameOndrel"; }
    // Bounds-safe views of the arrays.
    int StarsOf(int level) const;
    bool LevelUnlocked(int level) const;
    bool SkinOwned(int skin) const;
    int LevelCount() const { return totalLevel < 1 ? 1 : totalLevel; }

    // The hub's sound flag reads "on" (0). True when the hub store is gone (at quit).
    static bool HubSoundOn();

private:
    void DefaultProgress();
    void CopyFromRecord(const GameDataOndrel& d);
    GameDataOndrel RecordFromWorkingCopy() const;
    // Pads or cuts the arrays to their lengths and clamps indices and star counts.
    void Normalize();
    bool written_ = false;
    GameDataOndrel lastWritten_;
};

}  // namespace Kestrune
