/*
 * Turns the record into payload bytes and back. The payload carries no field names, so both
 * directions must walk the fields in the same order. With all four arrays empty it takes 5 + 16 +
 * 16 = 37 bytes: flags, integers and array counts.
 */
#include "games/piece-removal/GameDataOndrel.h"

#include "engine/prefs/SaveFile.h"

namespace Kestrune {

std::vector<uint8_t> GameDataOndrel::Encode() const {
    engine::ByteWriter w;
    w.Bool(isGameStartedFirstTime);
    w.Bool(isMusicOn);
    w.Bool(canShowAds);
    w.Bool(fbBtnClicked);
    w.Bool(twitterBtnClicked);
    w.Int32(bestScore);
    w.Int32(lastScore);
    w.BoolArray(skinUnlocked);
    w.BoolArray(achievements);
    w.Int32(selectedSkin);
    w.Int32(points);
    w.BoolArray(levels);
    w.Int32Array(starAchieved);
    return w.Bytes();
}

std::optional<GameDataOndrel> GameDataOndrel::Decode(const std::vector<uint8_t>& payload) {
    engine::ByteReader r(payload);
    GameDataOndrel d;
    // The chain stops at the first failed read and AtEnd refuses leftover bytes, so a half-filled
    // record is never returned.
    bool ok = r.Bool(d.isGameStartedFirstTime) && r.Bool(d.isMusicOn) && r.Bool(d.canShowAds) &&
              r.Bool(d.fbBtnClicked) && r.Bool(d.twitterBtnClicked) && r.Int32(d.bestScore) &&
              r.Int32(d.lastScore) && r.BoolArray(d.skinUnlocked, kMaxFlags) &&
              r.BoolArray(d.achievements, kMaxFlags) && r.Int32(d.selectedSkin) && r.Int32(d.points) &&
              r.BoolArray(d.levels, kMaxLevels) && r.Int32Array(d.starAchieved, kMaxLevels) && r.AtEnd();
    if (!ok) return std::nullopt;
    return d;
}

}  // namespace Kestrune
