/*
 * Turns the save record into payload bytes and back; Encode and Decode must list the fields in the
 * same order.
 */
#include "games/ring-turn/GameDataTessmoor.h"

#include "engine/prefs/SaveFile.h"

namespace Tessmoor {

std::vector<uint8_t> GameDataTessmoor::Encode() const {
    engine::ByteWriter w;
    w.Bool(isGameStartedFirstTime);
    w.Bool(isMusicOn);
    w.Int32(hiScoreSimple);
    w.Int32(hiScoreMedium);
    w.Int32(hiScoreHell);
    return w.Bytes();
}

std::optional<GameDataTessmoor> GameDataTessmoor::Decode(const std::vector<uint8_t>& payload) {
    engine::ByteReader r(payload);
    GameDataTessmoor d;
    // The chain stops at the first read that fails, and AtEnd also turns away a payload with bytes
    // left over.
    bool ok = r.Bool(d.isGameStartedFirstTime) && r.Bool(d.isMusicOn) && r.Int32(d.hiScoreSimple) &&
              r.Int32(d.hiScoreMedium) && r.Int32(d.hiScoreHell) && r.AtEnd();
    if (!ok) return std::nullopt;
    return d;
}

}  // namespace Tessmoor
