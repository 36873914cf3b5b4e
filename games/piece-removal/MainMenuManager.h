// The game's own menu: best and last scores and game points, play, the level select,
// the skin shop, sound, the leaderboard and achievements, and the way back to the hub.
// The back key quits the app, unless it closes the shop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Kestrune {

class MainMenuManager : public engine::Component {
public:
    static constexpr const char* kHubMenu = "MainMenu";

    engine::Ref<engine::Button> playBtn, challengeBtn, shopBtn, soundBtn, leaderboardBtn, achievementsBtn, exitButton,
        rewardAds;
    engine::Ref<engine::UiImage> soundImage;
    std::vector<std::shared_ptr<engine::Sprite>> soundSprite;
    std::string gamePlayScene;
    std::string levelMenuScene;
    engine::Ref<engine::Object> shopPanel;
    engine::Ref<engine::Text> bestScore, lastScore, points;

    engine::Ref<engine::AudioSource> sound;

    static void Describe(engine::TypeBuilder<MainMenuManager>& t);
    void EngineStart() override;
    void EngineUpdate() override;

    void PlayBtn();
    void ChallengeBtn();
    void ShopBtn();
    void SoundBtn();
    void LeaderboardBtn();
    void AchievementsBtn();
    void Exit();
    void RewaradAdsBtn();
};

}  // namespace Kestrune
