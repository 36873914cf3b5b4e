/*
 * Keeps one manager alive through the whole app and moves the ring turn's settings and bests
 * between memory and the save file. EngineCreate settles which copy stays, then
 * InitializeVariables loads the record into the working fields or makes a fresh one. Other screens
 * change those fields directly and then call Save, which copies them into `data` and writes it
 * out.
 */
#include "games/ring-turn/GameManager.h"

#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFile.h"

namespace Tessmoor {

using namespace engine;

int32_t ClampedAdd(int32_t a, int64_t b) {
    // The sum is made in 64 bits so it can pass the int32 limits before the test: 2147483647 + 1
    // gives 2147483648 and comes back as 2147483647.
    int64_t sum = int64_t(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("isGameOver", &GameManager::isGameOver);
    t.Field("currentScore", &GameManager::currentScore);
    t.Field("ringType", &GameManager::ringType);
    t.Field("isGameStartedFirstTime", &GameManager::isGameStartedFirstTime);
    t.Field("isMusicOn", &GameManager::isMusicOn);
    t.Field("hiScoreSimple", &GameManager::hiScoreSimple);
    t.Field("hiScoreMedium", &GameManager::hiScoreMedium);
    t.Field("hiScoreHell", &GameManager::hiScoreHell);
    t.Method("Load", &GameManager::Load);
    t.Method("Save", &GameManager::Save);
    t.Method("InitializeVariables", &GameManager::InitializeVariables);
}

void GameManager::EngineCreate() {
    if (instance && instance.Get() != this) {
        // The app's manager already holds the record and the run; this copy only goes.
        Destroy(Ref<Object>(&object()));
        // Leaving here keeps the extra copy from replacing `instance` and from loading or saving
        // the record.
        return;
    }
    instance = Ref<GameManager>(this);
    object().KeepAcrossScenes();
    InitializeVariables();
}

void GameManager::InitializeVariables() {
    Load();
    // A record counts only once its first-start flag is false; with no readable record, or one
    // whose flag is still true, the bests start again from 0.
    if (data && !data->isGameStartedFirstTime) {
        isGameStartedFirstTime = data->isGameStartedFirstTime;
        isMusicOn = data->isMusicOn;
        hiScoreSimple = data->hiScoreSimple;
        hiScoreMedium = data->hiScoreMedium;
        hiScoreHell = data->hiScoreHell;
        return;
    }
    hiScoreSimple = hiScoreMedium = hiScoreHell = 0;
    // Must be false before Save copies it into the record, or the next start would come down this
    // path again and reset the bests.
    isGameStartedFirstTime = false;
    isMusicOn = true;
    data = GameDataTessmoor{};
    Save();
    Load();
}

void GameManager::Load() {
    const std::string name = GameDataTessmoor::kFileName;
    if (!SaveFile::Exists(name)) {
        Log::Info("GameManager: no save file " + name);
        return;
    }
    // A file that fails the record checks is kept as NAME.bad by the reader.
    auto payload = SaveFile::Read(name, GameDataTessmoor::kMagic, GameDataTessmoor::kVersion);
    if (!payload) {
        Log::Warning("GameManager: " + name + " cannot be read");
        return;
    }
    auto record = GameDataTessmoor::Decode(*payload);
    if (!record) {
        DataFolder::QuarantineBad(DataFolder::Join(name), "does not hold a ring-turn record");
        Log::Warning("GameManager: " + name + " cannot be read");
        return;
    }
    data = *record;
}

bool GameManager::Save() {
    // The file is only ever replaced whole by a record; never emptied.
    if (!data) {
        Log::Warning("GameManager: no record to save");
        return false;
    }
    data->isGameStartedFirstTime = isGameStartedFirstTime;
    data->hiScoreSimple = hiScoreSimple;
    data->hiScoreMedium = hiScoreMedium;
    data->hiScoreHell = hiScoreHell;
    data->isMusicOn = isMusicOn;
    if (!SaveFile::Write(GameDataTessmoor::kFileName, GameDataTessmoor::kMagic, GameDataTessmoor::kVersion,
                         data->Encode())) {
        Log::Warning("GameManager: the record could not be written to " + std::string(GameDataTessmoor::kFileName));
        return false;
    }
    return true;
}

// Points into the working copy, so a caller can raise the best through it, but the change stays in
// memory until Save. An unset `ringType` gives null, which callers must test for.
int* GameManager::ModeBest() {
    if (ringType == kTwoRings) return &hiScoreSimple;
    if (ringType == kThreeRings) return &hiScoreMedium;
    if (ringType == kFourRings) return &hiScoreHell;
    return nullptr;
}

void GameManager::EngineDumpState(nlohmann::json& out) const {
    engine::DumpFields f(out);
    f["hasData"] = data.has_value();
}

}  // namespace Tessmoor
