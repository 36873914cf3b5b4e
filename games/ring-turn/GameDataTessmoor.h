// The ring turn's save record: whether the game has been started before, the sound
// switch of its title screen and the best score of each of the three modes.
//
// File "/GameData.dat" in the persistent data folder, an engine SaveFile record "TSMR",
// version 1, whose payload holds the five fields in this order: isGameStartedFirstTime,
// isMusicOn (1 byte each), hiScoreSimple, hiScoreMedium, hiScoreHell (int32). A payload
// of any other length is "cannot be read"; nothing in the file decides what gets built.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Tessmoor {

class GameDataTessmoor {
public:
    static constexpr const char* kFileName = "/GameData.dat";
    static constexpr char kMagic[4] = {'T', 'S', 'M', 'R'};
    static constexpr uint32_t kVersion = 1;

    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    int32_t hiScoreSimple = 0;
    int32_t hiScoreMedium = 0;
    int32_t hiScoreHell = 0;

    bool getIsGameStartedFirstTime() const { return isGameStartedFirstTime; }
    void setIsGameStartedFirstTime(bool v) { isGameStartedFirstTime = v; }
    bool getIsMusicOn() const { return isMusicOn; }
    void setIsMusicOn(bool v) { isMusicOn = v; }
    int32_t getHiScoreSimple() const { return hiScoreSimple; }
    void setHiScoreSimple(int32_t v) { hiScoreSimple = v; }
    int32_t getHiScoreMedium() const { return hiScoreMedium; }
    void setHiScoreMedium(int32_t v) { hiScoreMedium = v; }
    int32_t getHiScoreHell() const { return hiScoreHell; }
    void setHiScoreHell(int32_t v) { hiScoreHell = v; }

    bool operator==(const GameDataTessmoor&) const = default;

    std::vector<uint8_t> Encode() const;
    // None unless the bytes hold exactly one record.
    static std::optional<GameDataTessmoor> Decode(const std::vector<uint8_t>& payload);
};

}  // namespace Tessmoor
