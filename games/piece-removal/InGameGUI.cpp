/*
 * Start fills the labels and connects the buttons; each frame then copies the manager's run state
 * into the labels, raises the best score and, after game over, stores the last score and brings up
 * the final panel. A pause is spread over the panel's visibility, gamePause and the global time
 * scale, and the handlers must keep these in step. InputHandler reads gamePause to ignore presses.
 * Leaving or restarting the scene sets the time scale back to 1 first.
 */
#include "games/piece-removal/InGameGUI.h"

#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/services/Url.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/SoundSwitch.h"
#include "hub/CommonData.h"

namespace Kestrune {

using namespace engine;

void InGameGUI::Describe(TypeBuilder<InGameGUI>& t) {
    t.Field("pauseBtn", &InGameGUI::pauseBtn);
    t.Field("resumeBtn", &InGameGUI::resumeBtn);
    t.Field("homeBtn", &InGameGUI::homeBtn);
    t.Field("homeBtn2", &InGameGUI::homeBtn2);
    t.Field("retryBtn", &InGameGUI::retryBtn);
    t.Field("soundBtn", &InGameGUI::soundBtn);
    t.Field("rateBtn", &InGameGUI::rateBtn);
    t.Field("aboutUsBtn", &InGameGUI::aboutUsBtn);
    t.Field("rewardAdsBtn", &InGameGUI::rewardAdsBtn);
    t.Field("score", &InGameGUI::score);
    t.Field("bestScore", &InGameGUI::bestScore);
    t.Field("points", &InGameGUI::points);
    t.Field("gameOverScore", &InGameGUI::gameOverScore);
    t.Field("gameOverBestScore", &InGameGUI::gameOverBestScore);
    t.Field("soundImage", &InGameGUI::soundImage);
    t.Field("soundSprite", &InGameGUI::soundSprite);
    t.Field("mainMenu", &InGameGUI::mainMenu);
    t.Field("pausePanel", &InGameGUI::pausePanel);
    t.Field("gameOverPanel", &InGameGUI::gameOverPanel);
    t.Method("PauseBtn", &InGameGUI::PauseBtn);
    t.Method("ResumeBtn", &InGameGUI::ResumeBtn);
    t.Method("HomeBtn", &InGameGUI::HomeBtn);
    t.Method("SoundBtn", &InGameGUI::SoundBtn);
    t.Method("RetryBtn", &InGameGUI::RetryBtn);
    t.Method("RateBtn", &InGameGUI::RateBtn);
    t.Method("AboutUsBtn", &InGameGUI::AboutUsBtn);
    t.Method("RewardAdsBtn", &InGameGUI::RewardAdsBtn);
    t.Method("ActivateGameOverPanel", &InGameGUI::ActivateGameOverPanel);
}

void InGameGUI::EngineCreate() {
    if (!instance) instance = Ref<InGameGUI>(this);
}

void InGameGUI::EngineStart() {
    ScreenSettings::SetFullScreen(true);
    sound = object().GetComponent<AudioSource>();
    auto gm = GameManager::instance;
    if (score) score->SetText("0");
    if (gm) {
        if (bestScore) bestScore->SetText(std::to_string(gm->bestScore));
        if (points) points->SetText(std::to_string(gm->points));
        // The camera, the piece input and the update below all act on this flag, so a run has to
        // begin with it cleared.
        gm->gameOver = false;
    }
    // The icon follows the hub's flag, not the value stored in the game's own record.
    SoundSwitch::Show(GameManager::HubSoundOn(), soundImage, soundSprite);
    // Connects a button to a member function and skips buttons the scene did not assign. Both home
    // buttons share one handler.
    auto wire = [this](const Ref<Button>& b, void (InGameGUI::*handler)()) {
        if (b) b->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    wire(pauseBtn, &InGameGUI::PauseBtn);
    wire(resumeBtn, &InGameGUI::ResumeBtn);
    wire(homeBtn, &InGameGUI::HomeBtn);
    wire(homeBtn2, &InGameGUI::HomeBtn);
    wire(soundBtn, &InGameGUI::SoundBtn);
    wire(rateBtn, &InGameGUI::RateBtn);
    wire(retryBtn, &InGameGUI::RetryBtn);
    wire(aboutUsBtn, &InGameGUI::AboutUsBtn);
    wire(rewardAdsBtn, &InGameGUI::RewardAdsBtn);
}

void InGameGUI::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm) return;
    if (score) score->SetText(std::to_string(gm->currentScore));
    if (points) points->SetText(std::to_string(gm->points));
    // Equality matters here. With a best of 300 and a score of 310, the label shows 300 in this
    // frame and bestScore becomes 310; in the next frame 310 >= 310 still holds and the label
    // catches up. With a plain > it would stay at 300.
    if (gm->currentScore >= gm->bestScore) {
        // The label shows the best as it stood before this frame's update.
        if (bestScore) bestScore->SetText(std::to_string(gm->bestScore));
        gm->bestScore = gm->currentScore;
        // Reached in every frame in which the score equals the best, but Save returns without
        // writing when the record is unchanged.
        gm->Save();
    }
    if (gm->gameOver) {
        if (gameOverBestScore) gameOverBestScore->SetText(std::to_string(gm->bestScore));
        if (gameOverScore) gameOverScore->SetText(std::to_string(gm->currentScore));
        gm->lastScore = gm->currentScore;
        gm->Save();
        // This block runs in each frame after game over; the flag makes sure the panel routine is
        // started once. Nothing here clears it, as a retry loads the scene again.
        if (!overShown_) {
            overShown_ = true;
            StartRoutine(this, ActivateGameOverPanel(), "ActivateGameOverPanel");
        }
    }
    // After game over the back key does nothing, so the pause panel cannot come up along with the
    // game-over panel.
    if (!Input::GetKeyDown(Key::Escape) || gm->gameOver) return;
    // The back key raises and lowers the panel without freezing the world; lowering a
    // panel that the pause button raised also lets time run again.
    gamePause = !gamePause;
    if (pausePanel) pausePanel->SetActive(gamePause);
    if (!gamePause && Time::TimeScale() == 0) Time::SetTimeScale(1);
}

// Unlike the back key, this stops time as well. The flag is still needed, because frame updates,
// and with them presses on pieces, go on at a time scale of 0.
void InGameGUI::PauseBtn() {
    PlayClick(sound);
    if (pausePanel) pausePanel->SetActive(true);
    Time::SetTimeScale(0);
    gamePause = true;
}

void InGameGUI::ResumeBtn() {
    PlayClick(sound);
    if (pausePanel) pausePanel->SetActive(false);
    Time::SetTimeScale(1);
    gamePause = false;
}

void InGameGUI::HomeBtn() {
    PlayClick(sound);
    // The time scale is global, so a run left from the pause panel would otherwise take its 0 into
    // the menu.
    Time::SetTimeScale(1);
    Scenes::Load(mainMenu);
    gamePause = false;
}

void InGameGUI::SoundBtn() {
    PlayClick(sound);
    SoundSwitch::Toggle(GameManager::instance.Get(), soundImage, soundSprite);
}

void InGameGUI::RetryBtn() {
    PlayClick(sound);
    // A run paused from the panel must not restart frozen.
    Time::SetTimeScale(1);
    gamePause = false;
    // Loading the active scene again gives it a new manager, so the score and the game-over flag
    // start from their defaults.
    Scenes::Load(Scenes::ActiveName());
}

void InGameGUI::RateBtn() {
    PlayClick(sound);
    Url::Open(hub::CommonData::RateUrl);
}

void InGameGUI::AboutUsBtn() { PlayClick(sound); }
void InGameGUI::RewardAdsBtn() { PlayClick(sound); }

// Waits one second after the end of the run before showing the panel, which may be unassigned.
Routine InGameGUI::ActivateGameOverPanel() {
    co_await WaitSeconds(1);
    if (gameOverPanel) gameOverPanel->SetActive(true);
}

}  // namespace Kestrune
