// The title screen "StartScene": play, rate, share, the sound and music switches, and
// the offer of points for a rewarded video once one is ready.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Ads.h"
#include "engine/ui/UiImage.h"

namespace hub {

class StartSceneControl : public engine::Component, public engine::AdListener {
public:
    // Index 0: on, index 1: off.
    std::vector<std::shared_ptr<engine::Sprite>> Sound;
    std::vector<std::shared_ptr<engine::Sprite>> Music;
    std::vector<engine::Color> BackGroundColors;
    engine::Ref<engine::UiImage> SoundImage;
    engine::Ref<engine::UiImage> MusicImage;
    engine::Ref<engine::Object> VideoButton;
    engine::Ref<engine::Object> GivePointsPanel;
    engine::Ref<engine::Object> GetPointsPanel;
    engine::Ref<engine::SpriteRenderer> BackGround;
    // The click.
    engine::Ref<engine::AudioSource> SoundSource;
    // True from this screen's own show request until the next finish event.
    bool ShowVideoAds = false;

    static void Describe(engine::TypeBuilder<StartSceneControl>& t);
    void EngineStart() override;
    void EngineDestroy() override;

    void StartGame();
    void RateGame();
    void ShareButton();
    void SetGameSound();
    void SetGameMusic();
    void ShowAdsPanel();
    void ShowAds();
    void CancelAds();
    void ShowVideoButton();
    void SetState();
    void PlayClick();

    void OnVideoAdReady(const std::string&) override {}
    void OnVideoAdError(const std::string&) override {}
    void OnVideoAdStart(const std::string&) override {}
    void OnVideoAdFinish(const std::string& placementId, engine::AdResult result) override;

    // The share sheet's texts.
    static std::string ShareSubject() { return "Share to Friends"; }
    static std::string ShareBody();
    static std::string ShareChooserTitle() { return "Share via..."; }

private:
    void ShowSprite(const engine::Ref<engine::UiImage>& image, const std::vector<std::shared_ptr<engine::Sprite>>& pair,
                    size_t index);
    bool listening_ = false;
};

}  // namespace hub
