/*
 * Builds the screens by switching scene objects on and off, driven by the button handlers and by
 * changes of the game state. Play hides the title and sets the state to Playing; a failed run
 * brings up the finish screen after a delay, which reads the scores and starts a count-up of the
 * result. Objects, texts and animators that are not set are skipped, so a scene may leave some
 * out.
 */
#include "games/arrow-climber/UIController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ui/UiImage.h"
#include "games/arrow-climber/InputManager.h"
#include "games/arrow-climber/ScoreManager.h"
#include "games/arrow-climber/SoundManager.h"

namespace Brenwold {

using namespace engine;

namespace {
void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void UIController::Describe(TypeBuilder<UIController>& t) {
    t.Field("mainScreenAnimator", &UIController::mainScreenAnimator);
    t.Field("tapToBeginAnimatior", &UIController::tapToBeginAnimatior);
    t.Field("mainScreenUI", &UIController::mainScreenUI);
    t.Field("hud", &UIController::hud);
    t.Field("pausedScreen", &UIController::pausedScreen);
    t.Field("tapToBeginText", &UIController::tapToBeginText);
    t.Field("replayButton", &UIController::replayButton);
    t.Field("playButton", &UIController::playButton);
    t.Field("score", &UIController::score);
    t.Field("bestScoreText", &UIController::bestScoreText);
    t.Field("currentScoreText", &UIController::currentScoreText);
    t.Field("level", &UIController::level);
    t.Field("soundButton", &UIController::soundButton);
    t.Method("PlayButtonPressed", &UIController::PlayButtonPressed);
    t.Method("ShowPauseScreen", &UIController::ShowPauseScreen);
    t.Method("ResumeGame", &UIController::ResumeGame);
    t.Method("SoundButtonPressed", &UIController::SoundButtonPressed);
    t.Method("ExitScene", &UIController::ExitScene);
    t.Method("ShowMainScreen", &UIController::ShowMainScreen);
    t.Method("ShowGameFinishedScreen", &UIController::ShowGameFinishedScreen);
    t.Method("ShowCurrentScore", &UIController::ShowCurrentScore);
}

void UIController::EngineStart() {
    soundEnabledTexture = LoadSprite("Sound");
    soundDisabledTexture = LoadSprite("SoundDisabled");
    auto sound = SoundManager::Instance();
    // With no sound manager in the scene the button shows the enabled picture, the same default
    // the manager uses without the hub.
    ShowSoundState(!sound || sound->SoundEnabled());
    if (auto gm = GameManager::Instance()) gm->gameStateChangeEvent.Add(this, &UIController::UpdateUI);
}

void UIController::EngineUpdate() {
    auto input = InputManager::Instance();
    // Sent on every touch down, not just the first of a run. A touch that comes before the
    // animator is initialized is dropped, not kept for later.
    if (input && input->TouchDown() && tapToBeginAnimatior && tapToBeginAnimatior->IsInitialized())
        tapToBeginAnimatior->SetTrigger("HideText");
}

void UIController::UpdateUI(GameManager::State state) {
    if (state == GameManager::State::MainScreen) ShowMainScreen();
    else if (state == GameManager::State::Failed) Invoke(this, "ShowGameFinishedScreen", 1.5f);
}

void UIController::PlayButtonPressed() {
    Show(mainScreenUI, false);
    Show(hud, true);
    Show(tapToBeginText, true);
    // Switched on before the state changes, so the level is already active when the listeners hear
    // of the new run.
    Show(level, true);
    if (auto gm = GameManager::Instance()) gm->GameState(GameManager::State::Playing);
}

void UIController::ShowMainScreen() {
    Show(hud, false);
    Show(tapToBeginText, false);
    Show(replayButton, false);
    Show(score, false);
    Show(playButton, true);
    if (mainScreenAnimator) mainScreenAnimator->SetTrigger("MainScreen");
}

void UIController::ShowGameFinishedScreen() {
    Show(mainScreenUI, true);
    Show(replayButton, true);
    Show(score, true);
    Show(hud, false);
    Show(tapToBeginText, false);
    Show(playButton, false);
    Show(level, false);
    if (mainScreenAnimator) mainScreenAnimator->SetTrigger("GameFinished");
    auto scores = ScoreManager::Instance();
    if (bestScoreText) bestScoreText->SetText("Best: " + std::to_string(scores ? scores->BestScore() : 0));
    StartRoutine(this, "ShowCurrentScore", Arg(scores ? scores->CurrentScore() : 0));
}

// Counts the result up from 0 in steps of a seventh of the score. For 50 the step is 50 / 7 = 7:
// the text runs 0, 7, 14 up to 49, the next value 56 is past the score, and the exact 50 is shown
// last.
Routine UIController::ShowCurrentScore(int score) {
    // 64 bits: the shown value may pass the largest score on its last step.
    int64_t shown = 0;
    // Scores below 7 divide to 0; the minimum of 1 keeps the count moving, or the loop would never
    // end.
    const int64_t step = std::max(1, score / 7);
    for (;;) {
        // Strictly greater, so a score that the steps hit exactly is shown once by the count and
        // once more by this last write: 14 goes 0, 2, 4 up to 14, then 16 ends it with 14.
        if (shown > score) {
            if (currentScoreText) currentScoreText->SetText("Current: " + std::to_string(score));
            co_return;
        }
        if (currentScoreText) currentScoreText->SetText("Current: " + std::to_string(shown));
        shown += step;
        co_await WaitSeconds(0.05);
    }
}

// Swaps the screens only; the game state is left as it is, and ResumeGame undoes the swap.
void UIController::ShowPauseScreen() {
    Show(mainScreenUI, false);
    Show(hud, false);
    Show(pausedScreen, true);
}

void UIController::ResumeGame() {
    Show(mainScreenUI, false);
    Show(pausedScreen, false);
    Show(hud, true);
}

void UIController::SoundButtonPressed() {
    // The picture follows the state the manager reports after the toggle, so the button keeps no
    // copy of its own. The callback runs before EnableDisableSound returns, so the captured
    // pointer is not held beyond this call.
    if (auto sound = SoundManager::Instance()) sound->EnableDisableSound([this](bool on) { ShowSoundState(on); });
}

void UIController::ExitScene() { Scenes::Load("MainMenu"); }

void UIController::ShowSoundState(bool on) {
    if (!soundButton) return;
    // The picture sits on the button's own object; a button without an image there keeps its look,
    // while the switch itself still works.
    if (auto image = soundButton->object().GetComponent<UiImage>())
        image->SetSprite(on ? soundEnabledTexture : soundDisabledTexture);
}

}  // namespace Brenwold
