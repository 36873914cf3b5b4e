/*
 * Drives the title and mode screens and the sound switch shared with the hub. The hub's flag,
 * where 0 means on, decides the listener volume; the title screen keeps its own copy in SoundSet,
 * and MusicButton changes both along with the manager's isMusicOn. The mode screen puts the chosen
 * mode into the manager and then loads the scene, where the ring spawner reads it.
 */
#include "games/ring-turn/Menus.h"

#include "engine/audio/Audio.h"
#include "engine/services/Url.h"
#include "engine/ui/UiImage.h"
#include "games/ring-turn/GameManager.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"

namespace Tessmoor {

using namespace engine;

bool HubSoundOn() {
    auto store = hub::Singleton<hub::GameData>::Instance();
    return !store || store->GetGameAudio() == 0;
}

void ApplyHubSoundToListener() { AudioListenerSettings::SetVolume(HubSoundOn() ? 1.0f : 0.0f); }

// ---- title ----

void MainMenuManager::Describe(TypeBuilder<MainMenuManager>& t) {
    t.Field("musicBtn", &MainMenuManager::musicBtn);
    t.Field("musicBtnSprite", &MainMenuManager::musicBtnSprite);
    t.Field("rings", &MainMenuManager::rings);
    t.Field("speedOfRing", &MainMenuManager::speedOfRing);
    t.Field("infoPanel", &MainMenuManager::infoPanel);
    t.Field("SoundSet", &MainMenuManager::SoundSet);
    t.Method("PlayButton", &MainMenuManager::PlayButton);
    t.Method("MusicButton", &MainMenuManager::MusicButton);
    t.Method("MoreGameButton", &MainMenuManager::MoreGameButton);
    t.Method("RateButton", &MainMenuManager::RateButton);
    t.Method("InfoButton", &MainMenuManager::InfoButton);
    t.Method("CloseInfoButton", &MainMenuManager::CloseInfoButton);
    t.Method("LeaderBoardBtn", &MainMenuManager::LeaderBoardBtn);
    t.Method("ExitScene", &MainMenuManager::ExitScene);
}

void MainMenuManager::EngineStart() {
    audioSource = object().GetComponent<AudioSource>();
    auto store = hub::Singleton<hub::GameData>::Instance();
    // Without a store the screen falls back to 0, which agrees with the answer HubSoundOn gives.
    SoundSet = store ? store->GetGameAudio() : 0;
    if (SoundSet != 0) {
        ShowSoundSprite(0);
        AudioListenerSettings::SetVolume(0);
    } else {
        ShowSoundSprite(1);
        AudioListenerSettings::SetVolume(1);
    }
    if (infoPanel && infoPanel->ActiveSelf()) infoPanel->SetActive(false);
}

void MainMenuManager::EngineUpdate() {
    // Scaling by the frame time keeps the speed the same at any frame rate: 30 degrees per second
    // over a 0.02 s frame is 0.6 degrees, added to one ring and taken from the other.
    float step = float(speedOfRing) * Time::DeltaTime();
    if (rings.size() > 0 && rings[0]) rings[0]->transform().Rotate({0, 0, step});
    if (rings.size() > 1 && rings[1]) rings[1]->transform().Rotate({0, 0, -step});
}

void MainMenuManager::Click() {
    if (SoundSet == 0 && audioSource) audioSource->Play();
}

void MainMenuManager::ShowSoundSprite(int index) {
    // A negative index becomes a huge size_t and is turned away by the same test as one past the
    // end.
    if (!musicBtn || size_t(index) >= musicBtnSprite.size()) return;
    if (auto image = musicBtn->object().GetComponent<UiImage>()) image->SetSprite(musicBtnSprite[size_t(index)]);
}

void MainMenuManager::PlayButton(std::string selScene) {
    Click();
    Scenes::Load(selScene);
}

void MainMenuManager::MusicButton() {
    auto store = hub::Singleton<hub::GameData>::Instance();
    auto gm = GameManager::instance;
    if (SoundSet == 0) {
        // Comes before the volume drops and SoundSet turns to 1, since after either the click
        // would not be heard.
        Click();
        AudioListenerSettings::SetVolume(0);
        ShowSoundSprite(0);
        SoundSet = 1;
        if (store) store->SetGameAudio(1);
        if (gm) gm->isMusicOn = false;
    } else {
        AudioListenerSettings::SetVolume(1);
        ShowSoundSprite(1);
        SoundSet = 0;
        if (gm) gm->isMusicOn = true;
        if (store) store->SetGameAudio(0);
    }
    // Runs after isMusicOn is set, because Save copies the manager's fields into the record; the
    // hub's flag goes its own way through SetGameAudio.
    if (gm) gm->Save();
}

void MainMenuManager::MoreGameButton() {
    Click();
    Url::Open(hub::CommonData::MoregameUrl);
}

void MainMenuManager::RateButton() {
    Click();
    Url::Open(hub::CommonData::RateUrl);
}

void MainMenuManager::InfoButton() {
    Click();
    if (infoPanel) infoPanel->SetActive(true);
}

void MainMenuManager::CloseInfoButton() {
    Click();
    if (infoPanel) infoPanel->SetActive(false);
}

void MainMenuManager::LeaderBoardBtn() { Click(); }

void MainMenuManager::ExitScene() { Scenes::Load(kHubMenu); }

// ---- modes ----

void ModeMenuScript::Describe(TypeBuilder<ModeMenuScript>& t) {
    t.Method("SimpleButton", &ModeMenuScript::SimpleButton);
    t.Method("MediumButton", &ModeMenuScript::MediumButton);
    t.Method("NightMareButton", &ModeMenuScript::NightMareButton);
    t.Method("BackButton", &ModeMenuScript::BackButton);
}

void ModeMenuScript::EngineStart() { ApplyHubSoundToListener(); }

void ModeMenuScript::Choose(const char* ringType, const std::string& sceneName) {
    // Set before the load so that RingSpawner finds the mode in its EngineStart and HiScore knows
    // which best to raise. Without a manager the scene is still loaded, and the spawner keeps its
    // own ringNumber.
    if (auto gm = GameManager::instance) gm->ringType = ringType;
    Scenes::Load(sceneName);
}

void ModeMenuScript::SimpleButton(std::string sceneName) { Choose(kTwoRings, sceneName); }
void ModeMenuScript::MediumButton(std::string sceneName) { Choose(kThreeRings, sceneName); }
void ModeMenuScript::NightMareButton(std::string sceneName) { Choose(kFourRings, sceneName); }
// Leaves ringType as it was, so an earlier choice stays in the manager.
void ModeMenuScript::BackButton(std::string sceneName) { Scenes::Load(sceneName); }

}  // namespace Tessmoor
