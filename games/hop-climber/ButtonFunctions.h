// The buttons of the two scenes. Each button calls OnClick with its own name; a name
// that is not one of the scene's does nothing but the click sound.
//   menu: "Play", "Rate", "MuteMusic", "MuteSoundEffect"; the exit button calls ExitScene
//   game: "Restart", "Home", "Pause", "Resume"; the back key pauses until the game is over
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

namespace Fawnridge {

class SoundManager;

class StartMenu_ButtonFunctions : public engine::Component {
public:
    static inline const char* kGameScene = "GameFawnridge";
    static inline const char* kHubScene = "MainMenu";

    engine::AssetRef<engine::AudioClip> clickSound;
    engine::Ref<SoundManager> soundManager;

    static void Describe(engine::TypeBuilder<StartMenu_ButtonFunctions>& t);
    void OnClick(std::string buttonName);
    // Back to the hub.
    void ExitScene();
};

class Game_ButtonFunctions : public engine::Component {
public:
    static inline const char* kMenuScene = "MenuFawnridge";

    engine::AssetRef<engine::AudioClip> clickSound;
    engine::Ref<SoundManager> soundManager;

    static void Describe(engine::TypeBuilder<Game_ButtonFunctions>& t);
    void EngineUpdate() override;
    void OnClick(std::string buttonName);
};

}  // namespace Fawnridge
