/*
 * Keeps the hub's wallet and switches in the preference store, with 0 for a missing key: a new
 * player has no points, and sound and music on.
 */
#include "hub/GameData.h"

#include <cstdint>
#include <limits>

#include "engine/prefs/Prefs.h"

namespace hub {

namespace Prefs = engine::Prefs;

void GameData::AddGamePoint(int number) {
    // Widened before adding: 2147483647 + 20 would overflow a 32-bit int. A balance of 10 with -50
    // gives -40 and is stored as 0.
    int64_t sum = int64_t(Prefs::GetInt(kGamePoint, 0)) + int64_t(number);
    if (sum < 0) sum = 0;
    if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
    Prefs::SetInt(kGamePoint, int(sum));
}

int GameData::GetGamePoint() { return Prefs::GetInt(kGamePoint, 0); }
int GameData::GetGameAudio() { return Prefs::GetInt(kGameAudio, 0); }
void GameData::SetGameAudio(int state) { Prefs::SetInt(kGameAudio, state); }
int GameData::GetGameMusic() { return Prefs::GetInt(kGameMusic, 0); }
void GameData::SetGameMusic(int state) { Prefs::SetInt(kGameMusic, state); }

}  // namespace hub
