/*
 * Switches the quiz's screens on and off and starts the runs. A chosen mode goes from LoadGamePlay
 * through StartPlay to the ActivateGamePlay routine, which checks the mode's colour table before
 * it shows the play screen and starts the run; a replay enters at StartPlay and skips the 2 s
 * wait. CurrentActiveScreen is the state that ties the methods together: those that change screens
 * set it, and HandleBackButton reads it to choose the way back. While the routine held in pending_
 * is running, the back key has no effect.
 */
#include "games/ink-word-quiz/GameUIController.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "games/ink-word-quiz/GamePlay.h"
#include "games/ink-word-quiz/InputManager.h"

namespace Wendrath {

using namespace engine;

// Screen fields may be unset in a scene; an unset one is skipped here, so callers need no test of
// their own.
static void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void GameUIController::Describe(TypeBuilder<GameUIController>& t) {
    t.Field("MainScreen", &GameUIController::MainScreen);
    t.Field("SelectModeScreen", &GameUIController::SelectModeScreen);
    t.Field("GamePlayScreen_Classic", &GameUIController::GamePlayScreen_Classic);
    t.Field("GamePlayScreen_Chrono", &GameUIController::GamePlayScreen_Chrono);
    t.Field("GamePlayScreen_FindColor", &GameUIController::GamePlayScreen_FindColor);
    t.Field("GamePlayScreen_TapColor", &GameUIController::GamePlayScreen_TapColor);
    t.Field("GameOverScreen", &GameUIController::GameOverScreen);
    t.Field("QuitConfirmScreen", &GameUIController::QuitConfirmScreen);
    t.Field("CurrentActiveScreen", &GameUIController::CurrentActiveScreen);
    t.Method("LoadSelectModeScreen", &GameUIController::LoadSelectModeScreen);
    t.Method("LoadGameOverScreen", &GameUIController::LoadGameOverScreen);
    t.Method("LoadMainScreen", &GameUIController::LoadMainScreen);
    t.Method("LoadQuitConfirm", &GameUIController::LoadQuitConfirm);
    t.Method("OnQuitConfirmCancel", &GameUIController::OnQuitConfirmCancel);
    t.Method("OnReplayGame", &GameUIController::OnReplayGame);
    t.Method("OnRescueGame", &GameUIController::OnRescueGame);
    t.Method("HandleBackButton", &GameUIController::HandleBackButton);
}

void GameUIController::EngineCreate() {
    // The first controller keeps the place. A later one destroys its own object and leaves before
    // it touches the frame rate or the static instance.
    if (instance && instance.Get() != this) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    instance = Ref<GameUIController>(this);
    Time::SetTargetFrameRate(60);
    // This only records the current screen and does not show it, so the scene has to open with the
    // main screen active.
    CurrentActiveScreen = MainScreen;
    // A colour table that cannot be played is reported as the scene opens, not at the
    // mode's first run.
    for (GameMode m : {GameMode::Classic, GameMode::Chrono, GameMode::Findcolor, GameMode::Tapcolor})
        if (Ref<Object> screen = PlayScreenOf(m))
            if (auto mode = screen->GetComponent<GamePlayBase>()) mode->CheckTable();
}

void GameUIController::EngineUpdate() {
    // Keeps a second controller, turned away in EngineCreate, from handling the key as well.
    if (instance.Get() != this) return;
    // The key test must come first: Gate() closes the gate for 0.5 s when it succeeds, so calling
    // it each frame would lock the buttons. With this order a second press 0.3 s after the first
    // is ignored.
    if (Input::GetKeyDown(Key::Escape) && InputManager::Gate()) HandleBackButton();
}

// The main screen stays active underneath, which is why the back key only has to hide the mode
// select to return to it. Without a select screen nothing changes, the current screen included.
void GameUIController::LoadSelectModeScreen() {
    if (!SelectModeScreen) return;
    Show(SelectModeScreen, true);
    CurrentActiveScreen = SelectModeScreen;
}

void GameUIController::LoadGamePlay(GameMode gameMode) {
    // The fade plays during the 2 s wait in ActivateGamePlay; the main screen is switched off only
    // once the play screen is up.
    if (MainScreen)
        if (auto animator = MainScreen->GetComponent<Animator>()) animator->SetTrigger("fadeout");
    Show(SelectModeScreen, false);
    StartPlay(gameMode, true);
}

void GameUIController::StartPlay(GameMode mode, bool wait) {
    pending_ = StartRoutine(this, ActivateGamePlay(mode, wait), "ActivateGamePlay");
}

bool GameUIController::PlayPending() const { return IsRoutineRunning(pending_); }

// The wait lies between storing the mode and looking up its screen. CurrentActiveScreen keeps its
// old value until the last line, and PlayPending covers that gap for the back key.
Routine GameUIController::ActivateGamePlay(GameMode gameMode, bool wait) {
    ActiveGameMode = gameMode;
    co_await WaitSeconds(wait ? 2.0 : 0.0);
    Ref<Object> screen = PlayScreenOf(ActiveGameMode);
    // A mode without a screen ends the routine here and leaves the visible screens as they are.
    if (!screen) co_return;
    auto mode = screen->GetComponent<GamePlayBase>();
    // The table is checked before the screen is activated, so a refused mode never shows its play
    // screen. A screen without a GamePlayBase is still shown, but no run starts on it.
    if (mode && !mode->CheckTable()) {
        // A mode whose colours cannot be played does not start: back to a usable main screen.
        Log::Warning(std::string("the ") + ModeName(ActiveGameMode) + " mode does not start");
        LoadMainScreen();
        // Coming from mode select, the main screen was never switched off and has had its fadeout
        // trigger set, so it needs an explicit reset to be visible again.
        if (auto animator = MainScreen ? MainScreen->GetComponent<Animator>() : Ref<Animator>())
            animator->SetTrigger("reset");
        co_return;
    }
    screen->SetActive(true);
    if (mode) mode->StartGamePlay(gameMode);
    Show(MainScreen, false);
    CurrentActiveScreen = screen;
}

Ref<Object> GameUIController::PlayScreenOf(GameMode mode) const {
    switch (mode) {
        case GameMode::Classic: return GamePlayScreen_Classic;
        case GameMode::Chrono: return GamePlayScreen_Chrono;
        case GameMode::Findcolor: return GamePlayScreen_FindColor;
        case GameMode::Tapcolor: return GamePlayScreen_TapColor;
    }
    return {};
}

// The play screen is left active below the game-over screen; LoadMainScreen is what hides it.
void GameUIController::LoadGameOverScreen() {
    if (!GameOverScreen) return;
    Show(GameOverScreen, true);
    CurrentActiveScreen = GameOverScreen;
}

void GameUIController::LoadMainScreen() {
    Show(MainScreen, true);
    for (GameMode m : {GameMode::Classic, GameMode::Chrono, GameMode::Findcolor, GameMode::Tapcolor})
        Show(PlayScreenOf(m), false);
    Show(GameOverScreen, false);
    CurrentActiveScreen = MainScreen;
}

void GameUIController::LoadQuitConfirm() {
    Show(QuitConfirmScreen, true);
    CurrentActiveScreen = QuitConfirmScreen;
}

void GameUIController::OnQuitConfirmCancel() {
    Show(QuitConfirmScreen, false);
    CurrentActiveScreen = MainScreen;
}

// CurrentActiveScreen still points at the hidden game-over screen until the routine ends;
// PlayPending keeps the back key from acting on it meanwhile.
void GameUIController::OnReplayGame() {
    Show(GameOverScreen, false);
    StartPlay(ActiveGameMode, false);
}

void GameUIController::OnRescueGame() {
    Show(GameOverScreen, false);
    StartPlay(ActiveGameMode, false);
}

void GameUIController::HandleBackButton() {
    // Between the choice of a mode and its play screen the run has begun: the back key
    // does nothing, as during the run itself.
    if (PlayPending() || !CurrentActiveScreen) return;
    // The object names are part of the contract with the scene: renaming one of these objects
    // there cuts its back action. A screen with another name matches no branch, so the key does
    // nothing.
    const std::string& name = CurrentActiveScreen->Name();
    if (name == "MainScreen") {
        LoadQuitConfirm();
    } else if (name == "SelectMode") {
        Show(SelectModeScreen, false);
        CurrentActiveScreen = MainScreen;
    } else if (name == "Quit-Confirm") {
        Show(QuitConfirmScreen, false);
        CurrentActiveScreen = MainScreen;
    } else if (name == "GameOver") {
        LoadMainScreen();
    }
}

}  // namespace Wendrath
