// The score of a run, the best score, the best and new-level banners, and the level
// table whose speed bonus enemies take at their first flight.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "games/planet-guard/qv_LevelInfo.h"

namespace Varnholt {

class qv_ScoreManager : public engine::Component {
public:
    static inline engine::Ref<qv_ScoreManager> Instance;

    std::vector<planet_guard::qv_LevelInfo> Levels;  // thresholds rising, at least one entry
    engine::Ref<engine::Text> ScoreText, LastScoreText, NewLevelText, BestScoreMenuText;
    engine::Ref<engine::Animator> ScoreAnim;          // state "point"
    engine::Ref<engine::Animator> BestScorePlayAnim;  // bool "show"
    engine::Ref<engine::Animator> NewLevelAnim;       // bool "show"; may be absent
    int m_currentScore = 0;
    bool reachedBestOnPlay = false;
    int m_CurrentLevel = 0;
    int m_LastLevel = 0;

    static void Describe(engine::TypeBuilder<qv_ScoreManager>& t);
    void EngineCreate() override;

    // The bonus of the current level (0 without a table).
    float SpeedIncrement();
    static int BestScore();

    void AddScore(int add);
    // At game over: the score into the wallet, the best when beaten, the menu's texts.
    void SaveScore();
    // At game over: the score back to 0, and the play banners put away (the slow motion
    // that follows would keep them over the menu's title for a minute).
    void Reset();
    void CheckBestPlaytime();
    void CheckLevels();
    void CheckAchivements() {}

private:
    bool warnedNoLevels_ = false;
};

}  // namespace Varnholt
