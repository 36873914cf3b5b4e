/*
 * Switches the game's panels and turns button presses into run, pause, scene and sound changes.
 * StartGame shows the in-game controls and then tells the GameManager to play; GameOver comes the
 * other way, called by the GameManager after a miss. Restart and home reload the same scene and
 * differ only in isRestart, which the next GameManager reads. The sound setting lives in the hub's
 * game data, where 0 means on.
 */
#include "games/orbit-timing/MenuManager.h"

#include "engine/services/Url.h"
#include "engine/ui/Text.h"
#include "games/orbit-timing/GameManager.h"
#include "games/orbit-timing/SoundManager.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"

namespace orbit_timing {

using namespace engine;

namespace {
// An unset panel is skipped, which is what lets a scene leave out the pause layer.
void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- MenuManager

void MenuManager::Describe(TypeBuilder<MenuManager>& t) {
    t.Field("Startmenu", &MenuManager::Startmenu).Required();
    t.Field("GUI", &MenuManager::GUI).Required();
    t.Field("Gameover", &MenuManager::Gameover).Required();
    t.Field("Pausemenu", &MenuManager::Pausemenu);
    t.Field("soundSet", &MenuManager::soundSet).Required();
    t.Method("StartGame", &MenuManager::StartGame);
    t.Method("Pause", &MenuManager::Pause);
    t.Method("RestartGame", &MenuManager::RestartGame);
    t.Method("HomeScene", &MenuManager::HomeScene);
    t.Method("NextLevel", &MenuManager::NextLevel);
    t.Method("GameOver", &MenuManager::GameOver);
}

// Puts the panels in their opening state whatever the scene has stored. On a restart the
// GameManager's EngineStart calls StartGame afterwards; resetting the panels later than that would
// undo its switch to the in-game controls.
void MenuManager::EngineCreate() {
    Instance = Ref<MenuManager>(this);
    Show(Startmenu, true);
    Show(GUI, false);
    Show(Gameover, false);
    Show(Pausemenu, false);
}

void MenuManager::PlayClick() {
    if (soundSet) soundSet->PlayClockSound();
}

void MenuManager::StartGame() {
    Show(Startmenu, false);
    Show(GUI, true);
    PlayClick();
    if (auto gm = GameManager::Instance) gm->StartGame();
}

void MenuManager::Pause() {
    PlayClick();
    // The time scale itself is the pause flag, so one method both pauses and resumes: 1 becomes 0,
    // and the next call brings back 1. A resume sets 1 whatever the scale was before the pause.
    if (Time::TimeScale() == 0) {
        Show(GUI, true);
        Show(Pausemenu, false);
        Time::SetTimeScale(1);
    } else {
        Show(GUI, false);
        Show(Pausemenu, true);
        Time::SetTimeScale(0);
    }
}

void MenuManager::RestartGame() {
    PlayClick();
    // A restart from a paused game would otherwise start frozen.
    Time::SetTimeScale(1);
    // Must be set before the new scene starts, because its GameManager reads the flag in
    // EngineStart to decide whether to begin play.
    GlobalValue::isRestart = true;
    Scenes::LoadAsync(Scenes::ActiveName());
}

void MenuManager::HomeScene() {
    PlayClick();
    // Home can be pressed while paused. With the scale left at 0, the next run would be frozen and
    // its first Pause call would resume instead of pausing.
    Time::SetTimeScale(1);
    GlobalValue::isRestart = false;
    Scenes::LoadAsync(Scenes::ActiveName());
}

void MenuManager::NextLevel() { PlayClick(); }

void MenuManager::GameOver() { Show(Gameover, true); }

// ---------------------------------------------------------------- the start panel

void MainMenuStartMenu::Describe(TypeBuilder<MainMenuStartMenu>& t) {
    t.Field("soundTxt", &MainMenuStartMenu::soundTxt).Required();
    t.Field("sound", &MainMenuStartMenu::sound).Required();
    t.Method("Sound", &MainMenuStartMenu::Sound);
    t.Method("Store", &MainMenuStartMenu::Store);
    t.Method("Back", &MainMenuStartMenu::Back);
}

void MainMenuStartMenu::EngineStart() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Without hub data the label falls back to "Sound: On".
    const bool off = data && data->GetGameAudio() != 0;
    if (soundTxt) soundTxt->SetText(off ? "Sound: Off" : "Sound: On");
}

void MainMenuStartMenu::Sound() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    if (!data) return;
    if (data->GetGameAudio() != 0) {
        data->SetGameAudio(0);
        if (soundTxt) soundTxt->SetText("Sound: On");
        // The click must follow SetGameAudio(0), since the sound player checks the flag and would
        // stay silent before it.
        if (sound) sound->PlayClockSound();
    } else {
        data->SetGameAudio(1);
        if (soundTxt) soundTxt->SetText("Sound: Off");
    }
}

void MainMenuStartMenu::Store() {
    if (sound) sound->PlayClockSound();
    Url::Open(hub::CommonData::RateUrl);
}

void MainMenuStartMenu::Back() {
    if (sound) sound->PlayClockSound();
    Scenes::Load("MainMenu");
}

// ---------------------------------------------------------------- the game-over panel

void MainMenuGameOver::Describe(TypeBuilder<MainMenuGameOver>& t) {
    t.Field("bestTxt", &MainMenuGameOver::bestTxt).Required();
    t.Field("scoreTxt", &MainMenuGameOver::scoreTxt);
    t.Field("facebookLink", &MainMenuGameOver::facebookLink);
    t.Method("Facebook", &MainMenuGameOver::Facebook);
}

void MainMenuGameOver::EngineStart() {
    if (bestTxt) bestTxt->SetText("BEST: " + std::to_string(GameManager::SavedBest()));
    // Point is not reset by the miss, so the finished run's score can still be read here.
    if (scoreTxt && GameManager::Instance) scoreTxt->SetText(std::to_string(GameManager::Instance->Point));
}

void MainMenuGameOver::Facebook() {
    // No social page is set by default: the button then does nothing.
    if (!facebookLink.empty()) Url::Open(facebookLink);
}

}  // namespace orbit_timing
