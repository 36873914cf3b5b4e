/*
 * Drives the menu and in-game panels from the static values in GlobalValueFendry, which outlive a
 * scene reload. On start it picks the level to show, and init redraws the level label and the
 * arrows whenever Next or Pre changes it. Play starts the manager's run and then swaps the panels,
 * while the frame update copies the turn counter to its label. The sound button keeps the static
 * flag, the hub's stored setting and the sound manager in step.
 */
#include "games/turn-path/GUIManager.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Device.h"
#include "engine/services/Url.h"
#include "games/turn-path/GameManagerFendry.h"
#include "games/turn-path/GlobalValueFendry.h"
#include "games/turn-path/SoundManagerFendry.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"

namespace turn_path {

using namespace engine;

void GUIManager::Describe(TypeBuilder<GUIManager>& t) {
    t.Field("StartMenu", &GUIManager::StartMenu).Required();
    t.Field("Level", &GUIManager::Level).Required();
    t.Field("NextButton", &GUIManager::NextButton).Required();
    t.Field("PreButton", &GUIManager::PreButton).Required();
    t.Field("soundImg", &GUIManager::soundImg).Required();
    t.Field("soundOn", &GUIManager::soundOn).Required();
    t.Field("soundOff", &GUIManager::soundOff).Required();
    t.Field("UI", &GUIManager::UI).Required();
    t.Field("pathLeft", &GUIManager::pathLeft).Required();
    t.Method("init", &GUIManager::init);
    t.Method("Play", &GUIManager::Play);
    t.Method("Next", &GUIManager::Next);
    t.Method("Pre", &GUIManager::Pre);
    t.Method("Sound", &GUIManager::Sound);
    t.Method("OpenStoreLink", &GUIManager::OpenStoreLink);
    t.Method("Exit", &GUIManager::Exit);
    t.Method("OpenFacebook", &GUIManager::OpenFacebook);
}

void GUIManager::EngineStart() {
    instance = Ref<GUIManager>(this);
    StartMenu->SetActive(true);
    UI->SetActive(false);
    // Until a restart has set the flag, the menu opens on the highest level reached. After a
    // reload by WaitForRestart the value in levelPlaying stays, such as the next level after a
    // win.
    if (!GlobalValueFendry::isRestart) GlobalValueFendry::levelPlaying = GameManagerFendry::HighLevel();
    init();
    auto data = hub::Singleton<hub::GameData>::Instance();
    // The hub stores 0 for sound on; without hub data sound counts as on.
    GlobalValueFendry::isSound = !data || data->GetGameAudio() == 0;
    ShowSoundPicture();
}

void GUIManager::EngineUpdate() {
    if (Input::GetKeyDown(Key::Escape)) {
        if (GameManagerFendry::CurrentState() == GameManagerFendry::GameState::Playing)
            GameManagerFendry::instance->Restart();
        else
            Application::Quit();
    }
    pathLeft->SetText(std::to_string(GlobalValueFendry::levelPlayingPathLeft));
}

void GUIManager::init() {
    const int playing = GlobalValueFendry::levelPlaying;
    Level->SetText("Level " + std::to_string(playing));
    const int high = GameManagerFendry::HighLevel();
    // With a highest level of 5, level 1 shows just Next, levels 2 to 4 show both buttons and
    // level 5 shows just Pre. Next and Pre rely on this, as they do not check the range
    // themselves.
    if (high == 1) {
        NextButton->SetActive(false);
        PreButton->SetActive(false);
    } else if (playing == 1) {
        NextButton->SetActive(true);
        PreButton->SetActive(false);
    } else {
        NextButton->SetActive(playing != high);
        PreButton->SetActive(true);
    }
}

void GUIManager::Play() {
    if (GameManagerFendry::instance) GameManagerFendry::instance->Play();
    StartMenu->SetActive(false);
    UI->SetActive(true);
}

void GUIManager::Next() {
    GlobalValueFendry::levelPlaying = SaturatingAdd(GlobalValueFendry::levelPlaying, 1);
    init();
}

void GUIManager::Pre() {
    GlobalValueFendry::levelPlaying = SaturatingAdd(GlobalValueFendry::levelPlaying, -1);
    init();
}

void GUIManager::Sound() {
    GlobalValueFendry::isSound = !GlobalValueFendry::isSound;
    GlobalValueFendry::isMusic = !GlobalValueFendry::isMusic;
    // Stored before SetSound runs, because SetSound takes the volumes from the hub and not from
    // isSound.
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->SetGameAudio(GlobalValueFendry::isSound ? 0 : 1);
    ShowSoundPicture();
    if (SoundManagerFendry::instance) SoundManagerFendry::instance->SetSound();
}

void GUIManager::OpenStoreLink() { Url::Open(hub::CommonData::RateUrl); }

void GUIManager::Exit() { Scenes::Load("MainMenu"); }

void GUIManager::OpenFacebook() {}

void GUIManager::ShowSoundPicture() { soundImg->SetSprite(GlobalValueFendry::isSound ? soundOn : soundOff); }

}  // namespace turn_path
