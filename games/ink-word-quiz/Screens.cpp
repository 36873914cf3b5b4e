/*
 * Handles the buttons of the quiz's menus and fills in the game-over screen. A press first has to
 * pass InputManager::Gate(), which also shuts out further presses for a moment, and then usually
 * plays the click and hands the change of screen to GameUIController. The game-over screen gets
 * its data from the static ActiveGameMode and the saved scores, not from the play screen.
 */
#include "games/ink-word-quiz/Screens.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Device.h"
#include "engine/services/Url.h"
#include "games/ink-word-quiz/AudioManager.h"
#include "games/ink-word-quiz/GameUIController.h"
#include "games/ink-word-quiz/InputManager.h"
#include "games/ink-word-quiz/QuizRules.h"
#include "hub/CommonData.h"

namespace Wendrath {

using namespace engine;

// The click sounds with or without an InputManager in the scene; both ways end in the same
// AudioManager call.
static void Click() {
    if (InputManager::instance) InputManager::instance->AddButtonTouchEffect();
    else if (auto audio = AudioManager::instance()) audio->PlayButtonClickSound();
}

static Ref<GameUIController> UI() { return GameUIController::instance; }

// ---- main screen ----

void MainScreen::Describe(TypeBuilder<MainScreen>& t) { t.Method("OnPlayButtonPressed", &MainScreen::OnPlayButtonPressed); }

void MainScreen::EngineEnable() {
    // Undoes the fadeout trigger that LoadGamePlay sets, each time the main screen is enabled
    // again after a run.
    if (auto animator = object().GetComponent<Animator>()) animator->SetTrigger("reset");
}

void MainScreen::OnPlayButtonPressed() {
    if (!InputManager::Gate()) return;
    Click();
    if (auto ui = UI()) ui->LoadSelectModeScreen();
}

// ---- mode select ----

void SelectMode::Describe(TypeBuilder<SelectMode>& t) {
    t.Method("OnClassicModeSelected", &SelectMode::OnClassicModeSelected);
    t.Method("OnChronoModeSelected", &SelectMode::OnChronoModeSelected);
    t.Method("OnFindColorModeSelected", &SelectMode::OnFindColorModeSelected);
    t.Method("OnTapColorModeSelected", &SelectMode::OnTapColorModeSelected);
}

// The four mode buttons share this path. The gate keeps a quick second press from starting another
// mode while the first waits for its play screen.
static void Choose(GameMode mode) {
    if (!InputManager::Gate()) return;
    Click();
    if (auto ui = UI()) ui->LoadGamePlay(mode);
}

void SelectMode::OnClassicModeSelected() { Choose(GameMode::Classic); }
void SelectMode::OnChronoModeSelected() { Choose(GameMode::Chrono); }
void SelectMode::OnFindColorModeSelected() { Choose(GameMode::Findcolor); }
void SelectMode::OnTapColorModeSelected() { Choose(GameMode::Tapcolor); }

// ---- quit confirmation ----

void QuitConfirm::Describe(TypeBuilder<QuitConfirm>& t) {
    t.Method("OnYesButtonPressed", &QuitConfirm::OnYesButtonPressed);
    t.Method("OnNoButtonPressed", &QuitConfirm::OnNoButtonPressed);
}

void QuitConfirm::OnYesButtonPressed() {
    if (!InputManager::Gate()) return;
    Click();
    Application::Quit();
}

void QuitConfirm::OnNoButtonPressed() {
    if (!InputManager::Gate()) return;
    Click();
    // Without a controller the press still clicks but the confirmation stays open.
    if (auto ui = UI()) ui->OnQuitConfirmCancel();
}

// ---- game over ----

void GameOver::Describe(TypeBuilder<GameOver>& t) {
    t.Field("txtTitle", &GameOver::txtTitle);
    t.Field("txtScore", &GameOver::txtScore);
    t.Field("txtHighScore", &GameOver::txtHighScore);
    t.Field("btnRescue", &GameOver::btnRescue);
    t.Method("OnReplayButtonPressed", &GameOver::OnReplayButtonPressed);
    t.Method("OnRescueButtonPressed", &GameOver::OnRescueButtonPressed);
    t.Method("OnHomeButtonPressed", &GameOver::OnHomeButtonPressed);
}

std::string GameOver::TitleOf(int mode) {
    // The mode comes in as a plain int; a value outside the four matches no case and gives an
    // empty title.
    switch (GameMode(mode)) {
        case GameMode::Classic: return "CLASSIC MODE";
        case GameMode::Chrono: return "CHONO MODE";
        case GameMode::Findcolor: return "FIND THE COLOR";
        case GameMode::Tapcolor: return "TAP THE COLOR";
    }
    return {};
}

// The texts are filled only when the screen is enabled, so the last and high scores must be saved
// before LoadGameOverScreen shows it.
void GameOver::EngineEnable() {
    if (auto audio = AudioManager::instance()) audio->PlayGameOverSound();
    const GameMode mode = GameUIController::ActiveGameMode;
    // Chrono's UsesRescue is false, so its rescue button is hidden. The button is set both ways,
    // because the same screen serves all the modes in turn.
    if (btnRescue) btnRescue->SetActive(mode != GameMode::Chrono);
    if (txtTitle) txtTitle->SetText(TitleOf(int(mode)));
    // A mode with no saved score reads as 0 and shows as 00.
    const int last = Prefs::GetInt(Keys::LastScore(mode), 0);
    const int best = Prefs::GetInt(Keys::HighScore(mode), 0);
    if (txtScore) txtScore->SetText(FormatScore(last));
    if (txtHighScore) txtHighScore->SetText("HIGH SCORE : " + FormatScore(best));
}

void GameOver::OnReplayButtonPressed() {
    if (!InputManager::Gate()) return;
    Click();
    if (auto ui = UI()) ui->OnReplayGame();
}

void GameOver::OnRescueButtonPressed() {
    if (!InputManager::Gate()) return;
    Click();
}

void GameOver::OnHomeButtonPressed() {
    if (!InputManager::Gate()) return;
    Click();
    if (auto ui = UI()) ui->LoadMainScreen();
    // Going home sets the saved hasRescued value back to 0, even when there is no controller to
    // change the screen. The replay button leaves the value alone.
    Prefs::SetInt(Keys::kHasRescued, 0);
}

// ---- exit and rate ----

void ExitButton::Describe(TypeBuilder<ExitButton>& t) { t.Field("btnInfo", &ExitButton::btnInfo); }

void ExitButton::EngineStart() {
    // The handler is attached in code, so the scene only has to set btnInfo; left unset, the
    // button does nothing.
    if (btnInfo) btnInfo->onClick.AddListener(this, [this] { OnClick(); });
}

void ExitButton::OnClick() {
    if (!InputManager::Gate()) return;
    // Gate() has just closed the static flag, and the routine that would reopen it belongs to this
    // scene's InputManager. Opening it before the load keeps the next scene from starting with a
    // closed gate.
    if (InputManager::instance) InputManager::instance->EnableTouch();
    else InputManager::isTouchAvailable = true;
    Scenes::Load("MainMenu");
}

void RateButton::Describe(TypeBuilder<RateButton>& t) { t.Field("btnRate", &RateButton::btnRate); }

void RateButton::EngineStart() {
    if (btnRate) btnRate->onClick.AddListener(this, [this] { OnClick(); });
}

void RateButton::OnClick() {
    if (!InputManager::Gate()) return;
    if (InputManager::instance) InputManager::instance->DisableTouchForDelay(0.5f);
    Click();
    Url::Open(hub::CommonData::RateUrl);
}

// ---- advert hook ----

void VideoAds::EngineCreate() {
    // Only the first VideoAds stays; a later one destroys its own object and leaves the static
    // instance untouched.
    if (instance && instance.Get() != this) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    instance = Ref<VideoAds>(this);
}

}  // namespace Wendrath
