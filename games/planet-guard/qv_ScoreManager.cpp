/*
 * Keeps the score of a run and what follows from it: the stored best, the banners and the level
 * that sets the enemies' speed bonus. AddScore is the way in during a run; it updates the text,
 * then checks for a new best and a new level. At game over SaveScore has to run before Reset,
 * since it pays out and compares the score that Reset clears. Banner timers run as routines of
 * this component, which lets Reset stop them together.
 */
#include "games/planet-guard/qv_ScoreManager.h"

#include "engine/prefs/Prefs.h"
#include "games/planet-guard/qv_Utils.h"
#include "hub/GameData.h"

namespace Varnholt {

using namespace engine;
using planet_guard::KeyMaster;
using planet_guard::qv_Utils;

namespace {

void SetText(const Ref<Text>& text, std::string s) {
    if (text) text->SetText(std::move(s));
}

}  // namespace

void qv_ScoreManager::Describe(TypeBuilder<qv_ScoreManager>& t) {
    t.Field("Levels", &qv_ScoreManager::Levels);
    t.Field("ScoreText", &qv_ScoreManager::ScoreText);
    t.Field("LastScoreText", &qv_ScoreManager::LastScoreText);
    t.Field("NewLevelText", &qv_ScoreManager::NewLevelText);
    t.Field("BestScoreMenuText", &qv_ScoreManager::BestScoreMenuText);
    t.Field("ScoreAnim", &qv_ScoreManager::ScoreAnim);
    t.Field("BestScorePlayAnim", &qv_ScoreManager::BestScorePlayAnim);
    t.Field("NewLevelAnim", &qv_ScoreManager::NewLevelAnim);
    t.Field("m_currentScore", &qv_ScoreManager::m_currentScore);
    t.Field("reachedBestOnPlay", &qv_ScoreManager::reachedBestOnPlay);
    t.Field("m_CurrentLevel", &qv_ScoreManager::m_CurrentLevel);
    t.Field("m_LastLevel", &qv_ScoreManager::m_LastLevel);
    t.Method("AddScore", &qv_ScoreManager::AddScore);
    t.Method("SaveScore", &qv_ScoreManager::SaveScore);
    t.Method("Reset", &qv_ScoreManager::Reset);
    t.Method("CheckBestPlaytime", &qv_ScoreManager::CheckBestPlaytime);
    t.Method("CheckLevels", &qv_ScoreManager::CheckLevels);
    t.Method("CheckAchivements", &qv_ScoreManager::CheckAchivements);
}

int qv_ScoreManager::BestScore() { return Prefs::GetInt(KeyMaster::BestScore, 0); }

void qv_ScoreManager::EngineCreate() {
    Instance = Ref<qv_ScoreManager>(this);
    SetText(BestScoreMenuText, "BEST SCORE: " + std::to_string(BestScore()));
}

float qv_ScoreManager::SpeedIncrement() {
    // Tested first because the clamp below needs at least one entry. The flag keeps the warning to
    // one line however often the bonus is asked for.
    if (Levels.empty()) {
        if (!warnedNoLevels_) Log::Warning(LogName() + ": the level table is empty: no speed bonus");
        warnedNoLevels_ = true;
        return 0;
    }
    // The clamp keeps the index inside the table: with 3 entries, a level of 5 would read entry 2.
    return Levels[size_t(Clamp(m_CurrentLevel, 0, int(Levels.size()) - 1))].SpeedIncrement;
}

void qv_ScoreManager::AddScore(int add) {
    m_currentScore = SaturatingAdd(m_currentScore, add);
    if (ScoreAnim) ScoreAnim->Play("point", 0, 0);
    SetText(ScoreText, "SCORE:" + std::to_string(m_currentScore));
    CheckBestPlaytime();
    CheckLevels();
}

void qv_ScoreManager::SaveScore() {
    // The whole score is paid on each call, whether or not it is a best, so this must run once per
    // run.
    if (auto hubData = hub::Singleton<hub::GameData>::Instance()) hubData->AddGamePoint(m_currentScore);
    int best = BestScore();
    // Only a higher score is stored: with a best of 12, a 15 replaces it, while a 9 or another 12
    // leaves it.
    if (best < m_currentScore) {
        Prefs::SetInt(KeyMaster::BestScore, m_currentScore);
        best = m_currentScore;
    }
    SetText(BestScoreMenuText, "BEST SCORE: " + std::to_string(best));
    SetText(LastScoreText, std::to_string(m_currentScore));
}

void qv_ScoreManager::Reset() {
    m_currentScore = 0;
    SetText(ScoreText, "SCORE:0");
    m_CurrentLevel = 0;
    m_LastLevel = 0;
    reachedBestOnPlay = false;
    // Stopped before the banners are hidden, so that no timer from this run can act on a banner
    // shown in the next one.
    StopAllRoutines(this);  // the banners' timers: the only routines of this component
    for (const auto& banner : {BestScorePlayAnim, NewLevelAnim}) {
        if (!banner) continue;
        banner->SetBool("show", false);
        banner->object().SetActive(false);
    }
}

void qv_ScoreManager::CheckBestPlaytime() {
    // The stored best changes only in SaveScore, so within a run every point past it would pass
    // the first test; reachedBestOnPlay limits the banner to one showing. With a best of 7, it
    // appears at 8 and not at 9. With no best yet, a score of 1 is held back and 2 shows it.
    if (m_currentScore <= BestScore() || m_currentScore < 2 || reachedBestOnPlay) return;
    reachedBestOnPlay = true;
    if (!BestScorePlayAnim) return;
    BestScorePlayAnim->object().SetActive(true);
    BestScorePlayAnim->SetBool("show", true);
    StartRoutine(this, qv_Utils::AnimatorUtils::WaitAnimationReverseForDesactive(BestScorePlayAnim, "show", 4));
}

void qv_ScoreManager::CheckLevels() {
    const int n = int(Levels.size());
    const int s = m_currentScore;
    // Each pass compares the score with entry i and the one after it, so the loop ends one short
    // of the table's end; a table of one entry or none leaves the level alone.
    for (int i = 0; i + 1 < n; ++i) {
        if (m_CurrentLevel + 1 >= n - 1) {
            m_CurrentLevel = n - 1;
            continue;
        }
        // A band includes its lower threshold and excludes the upper one: between thresholds 10
        // and 20, a score of 10 is inside and 20 is not.
        if (Levels[size_t(i)].PoinNeeded <= s && s < Levels[size_t(i + 1)].PoinNeeded) {
            m_CurrentLevel = i + 1;
            // Points within the same band find the same level again; leaving here keeps the banner
            // from being shown anew for each of them.
            if (m_CurrentLevel == m_LastLevel) continue;
            // Reset leaves m_LastLevel at 0, so the first level found in a run is recorded without
            // a banner, and later changes found here announce themselves.
            if (m_LastLevel >= 1 && NewLevelAnim) {
                SetText(NewLevelText, "NEW LEVEL: " + std::to_string(m_CurrentLevel));
                NewLevelAnim->object().SetActive(true);
                NewLevelAnim->SetBool("show", true);
                StartRoutine(this, qv_Utils::AnimatorUtils::WaitAnimationReverseForDesactive(NewLevelAnim, "show", 2));
            }
            m_LastLevel = m_CurrentLevel;
        }
    }
}

}  // namespace Varnholt
