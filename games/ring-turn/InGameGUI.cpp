/*
 * Shows the score during a run and handles its end on screen. Each update copies the manager's
 * score to the text, lifts the mode's best, and on the first frame with isGameOver set switches
 * the music off and starts ShowPanel. Retry and home both go through LeaveRun, which clears the
 * run before loading a scene.
 */
#include "games/ring-turn/InGameGUI.h"

#include "engine/services/Url.h"
#include "games/ring-turn/GameManager.h"
#include "games/ring-turn/Menus.h"
#include "games/ring-turn/ShareScript.h"
#include "hub/CommonData.h"

namespace Tessmoor {

using namespace engine;

void InGameGUI::Describe(TypeBuilder<InGameGUI>& t) {
    t.Field("inGameScore", &InGameGUI::inGameScore);
    t.Field("gameOverScore", &InGameGUI::gameOverScore);
    t.Field("hiScore", &InGameGUI::hiScore);
    t.Field("backgroundMusic", &InGameGUI::backgroundMusic);
    t.Field("gameOverPanel", &InGameGUI::gameOverPanel);
    t.Method("HiScore", &InGameGUI::HiScore);
    t.Method("RetryButton", &InGameGUI::RetryButton);
    t.Method("HomeButton", &InGameGUI::HomeButton);
    t.Method("RateButton", &InGameGUI::RateButton);
    t.Method("ShareButton", &InGameGUI::ShareButton);
}

void InGameGUI::EngineStart() {
    if (auto gm = GameManager::instance; gm && inGameScore) inGameScore->SetText(std::to_string(gm->currentScore));
    ApplyHubSoundToListener();
}

void InGameGUI::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm) return;
    if (inGameScore) inGameScore->SetText(std::to_string(gm->currentScore));
    HiScore();
    // isGameOver can stay true for many frames; panelStarted_ keeps the later ones from starting a
    // second panel routine.
    if (gm->isGameOver && !panelStarted_) {
        panelStarted_ = true;
        if (backgroundMusic) backgroundMusic->SetActive(false);
        StartRoutine(this, ShowPanel(), "ShowPanel");
    }
}

void InGameGUI::HiScore() {
    auto gm = GameManager::instance;
    if (!gm) return;
    int* best = gm->ModeBest();
    // With a best of 12, a score of 13 stores 13 and saves; the next frame finds 13 >= 13 and
    // returns, so the file is written only on a rise.
    if (!best || *best >= gm->currentScore) return;
    *best = gm->currentScore;
    gm->Save();
}

Routine InGameGUI::ShowPanel() {
    co_await WaitSeconds(kPanelDelay);
    // Fetched again after the wait, since the manager may have gone in the meantime.
    auto gm = GameManager::instance;
    if (!gm) co_return;
    if (gameOverScore) gameOverScore->SetText("SCORE:" + std::to_string(gm->currentScore));
    if (int* best = gm->ModeBest(); best && hiScore) hiScore->SetText("BEST:" + std::to_string(*best));
    if (gameOverPanel) gameOverPanel->Play("slideIn");
}

void InGameGUI::LeaveRun(const std::string& sceneName) {
    if (auto gm = GameManager::instance) {
        // The manager outlives the scene, so a leftover isGameOver would start the panel in the
        // first update of the next run.
        gm->currentScore = 0;
        gm->isGameOver = false;
    }
    Scenes::Load(sceneName);
}

void InGameGUI::RetryButton(std::string sceneName) { LeaveRun(sceneName); }
void InGameGUI::HomeButton(std::string sceneName) { LeaveRun(sceneName); }

void InGameGUI::RateButton() { Url::Open(hub::CommonData::RateUrl); }

void InGameGUI::ShareButton() {
    if (auto share = ShareScript::instance) share->ButtonShare();
}

void InGameGUI::EngineDumpState(nlohmann::json& out) const {
    engine::DumpFields f(out);
    f["panelStarted"] = panelStarted_;
}

}  // namespace Tessmoor
