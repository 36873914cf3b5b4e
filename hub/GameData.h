// The hub store: the wallet and the sound and music switches, read and written straight
// through the preference store (which is the only truth; nothing is kept in memory).
//
//   hub::Singleton<hub::GameData>::Instance()->AddGamePoint(score * 2);
//   bool soundOn = hub::Singleton<hub::GameData>::Instance()->GetGameAudio() == 0;
#pragma once

#include "hub/Singleton.h"

namespace hub {

class GameData : public Singleton<GameData> {
public:
    // Keys of the hub: the wallet, the switches (0 = on, 1 = off).
    static inline const char* kGamePoint = "GamePoint";
    static inline const char* kGameAudio = "GameAudio";
    static inline const char* kGameMusic = "GameMusic";

    // Adds `number` (negative = a payment) and stores the sum clamped to
    // [0, 2147483647]: a wallet never goes below 0 and never wraps.
    void AddGamePoint(int number);
    int GetGamePoint();
    int GetGameAudio();
    void SetGameAudio(int state);
    int GetGameMusic();
    void SetGameMusic(int state);
};

}  // namespace hub
