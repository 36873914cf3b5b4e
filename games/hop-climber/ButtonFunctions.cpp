/*
 * Two components turn button names into actions by comparing strings, one for the menu and one for
 * the run. Each plays its click first, then hands over to the sound manager, the run's
 * GameController or the scene loader.
 */
#include "games/hop-climber/ButtonFunctions.h"

#include "engine/input/Input.h"
#include "engine/services/Url.h"
#include "games/hop-climber/GameController.h"
#include "games/hop-climber/SoundManager.h"
#include "hub/CommonData.h"
#include "shared/ObjectPool.h"

namespace Fawnridge {

using namespace engine;

void StartMenu_ButtonFunctions::Describe(TypeBuilder<StartMenu_ButtonFunctions>& t) {
    t.Field("clickSound", &StartMenu_ButtonFunctions::clickSound).Required();
    t.Field("soundManager", &StartMenu_ButtonFunctions::soundManager).Required();
    t.Method("OnClick", &StartMenu_ButtonFunctions::OnClick);
    t.Method("ExitScene", &StartMenu_ButtonFunctions::ExitScene);
}

void StartMenu_ButtonFunctions::OnClick(std::string buttonName) {
    if (soundManager) soundManager->PlaySingleSoundEffect(clickSound);
    if (buttonName == "Play") {
        Scenes::Load(kGameScene);
    } else if (buttonName == "Rate") {
        Url::Open(hub::CommonData::RateUrl);
    } else if (buttonName == "MuteMusic") {
        if (soundManager) soundManager->MuteMusic();
    } else if (buttonName == "MuteSoundEffect") {
        if (soundManager) soundManager->MuteSoundEffect();
    }
}

// The music is stopped first, while the sound manager is still there to do it; its object is then
// destroyed explicitly before the hub loads.
void StartMenu_ButtonFunctions::ExitScene() {
    if (soundManager) {
        soundManager->StopMusic();
        shared::ObjectPoolExtensions::DestroyAll(Ref<Object>(&soundManager->object()));
    }
    Scenes::Load(kHubScene);
}

void Game_ButtonFunctions::Describe(TypeBuilder<Game_ButtonFunctions>& t) {
    t.Field("clickSound", &Game_ButtonFunctions::clickSound).Required();
    t.Field("soundManager", &Game_ButtonFunctions::soundManager).Required();
    t.Method("OnClick", &Game_ButtonFunctions::OnClick);
}

// Pausing works before the first press too. The key does not toggle: pressed again while paused,
// it sets the same paused state, and only "Resume" leaves it.
void Game_ButtonFunctions::EngineUpdate() {
    auto gc = GameController::instance;
    if (gc && Input::GetKeyDown(Key::Escape) && gc->currentState != GameStates::GAMEOVER) gc->Pause();
}

// The controller may be absent: "Pause" and "Resume" then do nothing, while "Restart" and "Home"
// still work.
void Game_ButtonFunctions::OnClick(std::string buttonName) {
    if (soundManager) soundManager->PlaySingleSoundEffect(clickSound);
    auto gc = GameController::instance;
    if (buttonName == "Restart") {
        // Pause may have left the scale at 0, and BrickController starts no run unless it is
        // exactly 1.
        Time::SetTimeScale(1);
        Scenes::Load(Scenes::ActiveName());
    } else if (buttonName == "Home") {
        Time::SetTimeScale(1);
        Scenes::Load(kMenuScene);
    } else if (buttonName == "Pause") {
        if (gc) gc->Pause();
    } else if (buttonName == "Resume") {
        if (gc) gc->Resume();
    }
}

}  // namespace Fawnridge
