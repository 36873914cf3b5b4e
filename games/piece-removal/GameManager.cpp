/*
 * Progress lives here in three forms: the working copy that other components change, `data` as the
 * record built from it or read from the file, and lastWritten_ as what the file is known to hold.
 * On creation the file is loaded and copied into the working copy, or defaults are built and
 * saved. Save goes the other way and skips the write when nothing has changed, so callers may call
 * it as often as every frame.
 */
#include "games/piece-removal/GameManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFile.h"
#include "hub/GameData.h"

namespace Kestrune {

using namespace engine;

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("totalLevel", &GameManager::totalLevel);
    t.Field("currentLevel", &GameManager::currentLevel);
    t.Field("starsGot", &GameManager::starsGot);
    t.Method("Save", &GameManager::Save);
    t.Method("Load", &GameManager::Load);
    t.Method("ResetGameManager", &GameManager::ResetGameManager);
}

bool GameManager::HubSoundOn() {
    auto store = hub::Singleton<hub::GameData>::Instance();
    return !store || store->GetGameAudio() == 0;
}

void GameManager::EngineCreate() {
    instance = Ref<GameManager>(this);
    // DefaultProgress writes levels[0], so there must be at least one level.
    if (totalLevel < 1) totalLevel = 1;
    InitializeGameVariables();
    sceneName = Scenes::ActiveName();
    // The game's sound switches follow the hub's flag, which any game may have changed
    // since the record was written.
    isMusicOn = HubSoundOn();
}

// A readable record whose first-time flag is false is copied and nothing is written. With no file,
// an unreadable one, or a flag still true, defaults are built and saved instead.
void GameManager::InitializeGameVariables() {
    Load();
    if (hasData) {
        isGameStartedFirstTime = data.isGameStartedFirstTime;
        if (!isGameStartedFirstTime) {
            CopyFromRecord(data);
            return;
        }
    }
    DefaultProgress();
    isMusicOn = HubSoundOn();
    data = RecordFromWorkingCopy();
    // Set before the save, so the defaults count as present data even when the write fails.
    hasData = true;
    Save();
    Load();
}

// Resets each field of the working copy except isMusicOn, which both callers set themselves. Level
// 0 and skin 0 start open, so there is something to play and to wear.
void GameManager::DefaultProgress() {
    isGameStartedFirstTime = false;
    canShowAds = true;
    points = 10;
    bestScore = 0;
    lastScore = 0;
    levels.assign(size_t(LevelCount()), false);
    levels[0] = true;
    starAchieved.assign(size_t(LevelCount()), 0);
    skinUnlocked.assign(kSkinCount, false);
    skinUnlocked[0] = true;
    selectedSkin = 0;
    achievements.assign(kAchievementCount, false);
    fbBtnClicked = false;
    twitterBtnClicked = false;
}

void GameManager::CopyFromRecord(const GameDataOndrel& d) {
    isGameStartedFirstTime = d.isGameStartedFirstTime;
    isMusicOn = d.isMusicOn;
    canShowAds = d.canShowAds;
    fbBtnClicked = d.fbBtnClicked;
    twitterBtnClicked = d.twitterBtnClicked;
    bestScore = d.bestScore;
    lastScore = d.lastScore;
    skinUnlocked = d.skinUnlocked;
    achievements = d.achievements;
    selectedSkin = d.selectedSkin;
    points = d.points;
    levels = d.levels;
    starAchieved.assign(d.starAchieved.begin(), d.starAchieved.end());
    // Only the working copy is fitted, not the record. If the fitting changed something, the next
    // Save finds a difference from lastWritten_ and writes the corrected arrays.
    Normalize();
}

// Lets a record survive a change in the number of levels. If five levels were saved and totalLevel
// is now 8, the first five keep their flags and stars, and the new three are locked with 0 stars.
// An array that was empty gets its first entry opened for skins and levels; one with content keeps
// its stored first flag.
void GameManager::Normalize() {
    auto fit = [](std::vector<bool>& v, size_t n, bool firstDefault) {
        bool wasEmpty = v.empty();
        v.resize(n, false);
        if (wasEmpty && n > 0) v[0] = firstDefault;
    };
    fit(skinUnlocked, kSkinCount, true);
    fit(achievements, kAchievementCount, false);
    fit(levels, size_t(LevelCount()), true);
    starAchieved.resize(size_t(LevelCount()), 0);
    for (int& s : starAchieved) s = Clamp(s, 0, kMaxStars);
    // Keeps the index inside the skin array: a stored 15 becomes 11 and a stored -1 becomes 0.
    selectedSkin = Clamp(selectedSkin, 0, kSkinCount - 1);
}

GameDataOndrel GameManager::RecordFromWorkingCopy() const {
    GameDataOndrel d;
    d.setLevels(levels);
    d.setStarsAchieved(std::vector<int32_t>(starAchieved.begin(), starAchieved.end()));
    d.setIsGameStartedFirstTime(isGameStartedFirstTime);
    d.setMusicOn(isMusicOn);
    d.setCanShowAds(canShowAds);
    d.setFbClick(fbBtnClicked);
    d.setTwitterClick(twitterBtnClicked);
    d.setBestScore(bestScore);
    d.setLastScore(lastScore);
    d.setSkinUnlocked(skinUnlocked);
    d.setPoints(points);
    d.setSelectedSkin(selectedSkin);
    d.setAchievementsUnlocked(achievements);
    return d;
}

// Fills `data` only after the file and its payload have both passed their checks. The working copy
// is not touched; InitializeGameVariables copies it over separately.
void GameManager::Load() {
    const std::string name = GameDataOndrel::kFileName;
    if (!SaveFile::Exists(name)) {
        Log::Info("GameManager: no saved progress in " + name);
        return;
    }
    // A file that fails the record checks is kept as NAME.bad by the reader.
    auto payload = SaveFile::Read(name, GameDataOndrel::kMagic, GameDataOndrel::kVersion);
    if (!payload) {
        Log::Info("GameManager: " + name + " cannot be read");
        return;
    }
    auto record = GameDataOndrel::Decode(*payload);
    if (!record) {
        DataFolder::QuarantineBad(DataFolder::Join(name), "does not hold a progress record");
        Log::Info("GameManager: " + name + " cannot be read");
        return;
    }
    data = *record;
    hasData = true;
    // What was read is what the file holds.
    written_ = true;
    lastWritten_ = data;
}

bool GameManager::Save() {
    data = RecordFromWorkingCopy();
    hasData = true;
    // written_ is needed beside the comparison: before the first read or write, lastWritten_ is
    // just a default record and says nothing about the file.
    if (written_ && data == lastWritten_) return true;
    if (!SaveFile::Write(GameDataOndrel::kFileName, GameDataOndrel::kMagic, GameDataOndrel::kVersion,
                         data.Encode())) {
        // The working copy stays in memory and goes out with the next save.
        Log::Warning("GameManager: progress could not be written to " + std::string(GameDataOndrel::kFileName));
        // After a failure the file's content is unknown, so the next Save writes even if the
        // record equals lastWritten_ again.
        written_ = false;
        return false;
    }
    written_ = true;
    lastWritten_ = data;
    return true;
}

void GameManager::ResetGameManager() {
    // Kept aside because DefaultProgress sets the selected skin back to 0.
    int keepSkin = selectedSkin;
    DefaultProgress();
    isMusicOn = true;
    selectedSkin = keepSkin;
    data = RecordFromWorkingCopy();
    hasData = true;
    Save();
    Load();
    Log::Info("GameManager Reset");
}

// With five levels, StarsOf(5) and StarsOf(-1) both give 0; the two checks below answer false in
// the same way.
int GameManager::StarsOf(int level) const {
    return level >= 0 && size_t(level) < starAchieved.size() ? starAchieved[size_t(level)] : 0;
}
bool GameManager::LevelUnlocked(int level) const {
    return level >= 0 && size_t(level) < levels.size() && levels[size_t(level)];
}
bool GameManager::SkinOwned(int skin) const {
    return skin >= 0 && size_t(skin) < skinUnlocked.size() && skinUnlocked[size_t(skin)];
}

// Reports the working copy rather than `data`, so changes not yet saved show up too.
void GameManager::EngineDumpState(nlohmann::json& out) const {
    DumpFields f(out);
    f["sceneName"] = sceneName;
    f["gameOver"] = gameOver;
    f["currentScore"] = currentScore;
    f["blocksSolved"] = blocksSolved;
    f["isMusicOn"] = isMusicOn;
    f["bestScore"] = bestScore;
    f["lastScore"] = lastScore;
    f["points"] = points;
    f["selectedSkin"] = selectedSkin;
    f["skinUnlocked"] = skinUnlocked;
    f["achievements"] = achievements;
    f["levels"] = levels;
    f["starAchieved"] = starAchieved;
    f["fbBtnClicked"] = fbBtnClicked;
    f["twitterBtnClicked"] = twitterBtnClicked;
}

}  // namespace Kestrune
