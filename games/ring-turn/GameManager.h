// The ring turn's game manager: one for the whole app. The first one created becomes
// `instance` and survives scene loads; a later one (every scene of the game places one,
// so that a scene opened directly still has it) destroys its own object. It holds the
// chosen mode, the score of the run in progress and the working copy of the save record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "games/ring-turn/GameDataTessmoor.h"

namespace Tessmoor {

// The modes, as `ringType` holds them.
inline constexpr const char* kTwoRings = "twoRings";
inline constexpr const char* kThreeRings = "threeRings";
inline constexpr const char* kFourRings = "fourRings";

// a + b kept within the int32 range (scores and bests never wrap).
int32_t ClampedAdd(int32_t a, int64_t b);

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;

    // The record last read or made; none before the first read.
    std::optional<GameDataTessmoor> data;

    // ---- the run ----
    bool isGameOver = false;
    int currentScore = 0;
    std::string ringType;  // none until a mode button sets it

    // ---- working copy of the record ----
    bool isGameStartedFirstTime = true;
    bool isMusicOn = true;
    int hiScoreSimple = 0;
    int hiScoreMedium = 0;
    int hiScoreHell = 0;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineDumpState(nlohmann::json& fields) const override;

    void InitializeVariables();
    // Reads the save file into `data`; on any failure `data` stays as it was.
    void Load();
    // Carries the working copy into `data` and writes the file (atomically). False when
    // there is no record or the write failed; the values stay in memory either way.
    bool Save();

    // The best of the chosen mode; none for any other `ringType`.
    int* ModeBest();
};

}  // namespace Tessmoor
