// The ring turn's two menu screens: the title (play, the sound switch, more games, rate,
// the information panel, the leaderboard, the way back to the hub; two decorative rings
// turning in opposite directions) and the mode screen (three modes and back).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace Tessmoor {

// The hub's sound flag reads "on" (0); true when the hub store is gone (at quit).
bool HubSoundOn();
// The global listener volume from the hub's sound flag: 1 when on, else 0.
void ApplyHubSoundToListener();

class MainMenuManager : public engine::Component {
public:
    static constexpr const char* kHubMenu = "MainMenu";

    engine::Ref<engine::Button> musicBtn;
    // [0] shown while sound is off, [1] while it is on.
    std::vector<std::shared_ptr<engine::Sprite>> musicBtnSprite;
    engine::Ref<engine::AudioSource> audioSource;  // its own, the click
    std::vector<engine::Ref<engine::Object>> rings;
    int speedOfRing = 30;  // degrees per second
    engine::Ref<engine::Object> infoPanel;
    int SoundSet = 0;  // the hub's sound flag as this screen knows it: 0 on, 1 off

    static void Describe(engine::TypeBuilder<MainMenuManager>& t);
    void EngineStart() override;
    void EngineUpdate() override;

    void PlayButton(std::string selScene);
    void MusicButton();
    void MoreGameButton();
    void RateButton();
    void InfoButton();
    void CloseInfoButton();
    void LeaderBoardBtn();
    void ExitScene();

private:
    void Click();
    void ShowSoundSprite(int index);
};

class ModeMenuScript : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ModeMenuScript>& t);
    void EngineStart() override;

    void SimpleButton(std::string sceneName);
    void MediumButton(std::string sceneName);
    void NightMareButton(std::string sceneName);
    void BackButton(std::string sceneName);

private:
    void Choose(const char* ringType, const std::string& sceneName);
};

}  // namespace Tessmoor
