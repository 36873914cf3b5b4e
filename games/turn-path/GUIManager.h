// The turn path's canvas: the start panel with its level select (limited by the highest
// level reached), the sound, rate and exit buttons, the in-game counter of the turns still
// to make, and the back key (a reload during play, else the app quits).
#pragma once

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace turn_path {

class GUIManager : public engine::Component {
public:
    static inline engine::Ref<GUIManager> instance;

    // ---- scene data ----
    engine::Ref<engine::Object> StartMenu;  // the start panel
    engine::Ref<engine::Text> Level;        // "Level N"
    engine::Ref<engine::Object> NextButton;
    engine::Ref<engine::Object> PreButton;
    engine::Ref<engine::UiImage> soundImg;  // the sound button's picture
    std::shared_ptr<engine::Sprite> soundOn;
    std::shared_ptr<engine::Sprite> soundOff;
    engine::Ref<engine::Object> UI;         // the in-game panel
    engine::Ref<engine::Text> pathLeft;     // the in-game counter

    static void Describe(engine::TypeBuilder<GUIManager>& t);
    void EngineStart() override;
    void EngineUpdate() override;

    // Shows the level selected and the level buttons that keep it within 1..highest.
    void init();

    // ---- buttons ----
    void Play();
    void Next();
    void Pre();
    void Sound();
    void OpenStoreLink();
    void Exit();
    void OpenFacebook();

private:
    void ShowSoundPicture();
};

}  // namespace turn_path
