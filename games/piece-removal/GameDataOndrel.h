// The piece-removal game's saved progress: one record, written whole to its own save
// file in the persistent data folder.
//
// File layout (engine SaveFile record "GDON", version 1), payload in field order:
//   isGameStartedFirstTime, isMusicOn, canShowAds, fbBtnClicked, twitterBtnClicked
//   (1 byte each), bestScore, lastScore (int32), skinUnlocked, achievements (bool
//   arrays), selectedSkin, points (int32), levels (bool array), starAchieved (int32
//   array). Arrays are a uint32 count then the elements. Anything that does not read
//   back exactly (a short, long or foreign file, a count beyond its bound) is "cannot
//   be read"; nothing in the file decides what gets built.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

class GameDataOndrel {
public:
    static constexpr const char* kFileName = "/GameDataOndrel.dat";
    static constexpr char kMagic[4] = {'G', 'D', 'O', 'N'};
    static constexpr uint32_t kVersion = 1;
    // Bounds on the array counts a file may hold (well above what the game writes).
    static constexpr uint32_t kMaxFlags = 64;
    static constexpr uint32_t kMaxLevels = 1000;

    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    bool canShowAds = true;
    bool fbBtnClicked = false;
    bool twitterBtnClicked = false;
    int32_t bestScore = 0;
    int32_t lastScore = 0;
    std::vector<bool> skinUnlocked;
    std::vector<bool> achievements;
    int32_t selectedSkin = 0;
    int32_t points = 0;
    std::vector<bool> levels;
    std::vector<int32_t> starAchieved;

    void setIsGameStartedFirstTime(bool v) { isGameStartedFirstTime = v; }
    bool getIsGameStartedFirstTime() const { return isGameStartedFirstTime; }
    void setMusicOn(bool v) { isMusicOn = v; }
    bool getMusicOn() const { return isMusicOn; }
    void setCanShowAds(bool v) { canShowAds = v; }
    bool getCanShowAds() const { return canShowAds; }
    void setFbClick(bool v) { fbBtnClicked = v; }
    bool getFbClick() const { return fbBtnClicked; }
    void setTwitterClick(bool v) { twitterBtnClicked = v; }
    bool getTwitterClick() const { return twitterBtnClicked; }
    void setBestScore(int32_t v) { bestScore = v; }
    int32_t getBestScore() const { return bestScore; }
    void setLastScore(int32_t v) { lastScore = v; }
    int32_t getLastScore() const { return lastScore; }
    void setSkinUnlocked(std::vector<bool> v) { skinUnlocked = std::move(v); }
    const std::vector<bool>& getSkinUnlocked() const { return skinUnlocked; }
    void setAchievementsUnlocked(std::vector<bool> v) { achievements = std::move(v); }
    const std::vector<bool>& getAchievementsUnlocked() const { return achievements; }
    void setSelectedSkin(int32_t v) { selectedSkin = v; }
    int32_t getSelectedSkin() const { return selectedSkin; }
    void setPoints(int32_t v) { points = v; }
    int32_t getPoints() const { return points; }
    void setLevels(std::vector<bool> v) { levels = std::move(v); }
    const std::vector<bool>& getLevels() const { return levels; }
    void setStarsAchieved(std::vector<int32_t> v) { starAchieved = std::move(v); }
    const std::vector<int32_t>& getStarsAchieved() const { return starAchieved; }

    bool operator==(const GameDataOndrel&) const = default;

    // The payload bytes of this record.
    std::vector<uint8_t> Encode() const;
    // A record from payload bytes; none unless they hold exactly one well-formed record.
    static std::optional<GameDataOndrel> Decode(const std::vector<uint8_t>& payload);
};

}  // namespace Kestrune
