// The main menu "MainMenu": the game buttons, the wallet, the sound and music switches,
// the unlock offer and the rewarded-video offer, and the way back to the start screen.
// While one of its panels is open (CommonData::UIPanelShow) the game buttons and the
// back button ignore clicks; the switches stay live.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Ads.h"
#include "engine/ui/Widgets.h"
#include "hub/MenuButtonState.h"

namespace hub {

class MainMenuController : public engine::Component, public engine::AdListener {
public:
    // The menu music (muted while music is off) and the click.
    engine::Ref<engine::AudioSource> audioMusic;
    engine::Ref<engine::AudioSource> audioSound;
    engine::Ref<engine::WidgetButton> GameSound;
    engine::Ref<engine::WidgetSprite> GameSoundSp;
    engine::Ref<engine::WidgetButton> GameMusic;
    engine::Ref<engine::WidgetSprite> GameMusicSp;
    std::vector<engine::Color> BackGroundColors;
    engine::Ref<engine::SpriteRenderer> BackGround;
    engine::Ref<engine::WidgetLabel> PointLabel;
    engine::Ref<engine::Object> UnLockGamePanel;
    engine::Ref<engine::WidgetLabel> UnLockPanelLabel;
    engine::Ref<engine::Object> AdsPanel;
    std::vector<engine::Ref<MenuButtonState>> ButtonsState;
    // The button whose unlock panel is open.
    engine::Ref<MenuButtonState> currentbutton;
    // True from this menu's own show request until the next finish event.
    bool ShowVideoAds = false;

    static void Describe(engine::TypeBuilder<MainMenuController>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDestroy() override;

    void ShowUnLockPanel(engine::Ref<MenuButtonState> thisButton);
    void ClickYesLock();
    void ClickNoLock();
    void ShowAdsPanel();
    void ShowAds();
    void CancleShowAds();
    void backToStart();
    void SetAudio();
    void SetMusic();
    void ClickButtonSound();
    void SetButtonsState();
    void SetAudioState();
    void ResetCurrentPoint();
    void SetSoundSprite(bool state);
    void SetMusicSprite(bool state);

    void OnVideoAdReady(const std::string&) override {}
    void OnVideoAdError(const std::string&) override {}
    void OnVideoAdStart(const std::string&) override {}
    void OnVideoAdFinish(const std::string& placementId, engine::AdResult result) override;

private:
    bool listening_ = false;
};

}  // namespace hub
