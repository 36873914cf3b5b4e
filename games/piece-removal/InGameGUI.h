// The endless scene's interface: running score, best score and game points, the pause
// panel, the game-over panel, sound, retry, home and the rate link. It also keeps the
// best and last scores of the record.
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

class InGameGUI : public engine::Component {
public:
    static inline engine::Ref<InGameGUI> instance;

    engine::Ref<engine::Button> pauseBtn, resumeBtn, homeBtn, homeBtn2, retryBtn, soundBtn, rateBtn, aboutUsBtn,
        rewardAdsBtn;
    engine::Ref<engine::Text> score, bestScore, points, gameOverScore, gameOverBestScore;
    engine::Ref<engine::UiImage> soundImage;
    std::vector<std::shared_ptr<engine::Sprite>> soundSprite;
    std::string mainMenu;
    engine::Ref<engine::Object> pausePanel, gameOverPanel;

    bool gamePause = false;
    engine::Ref<engine::AudioSource> sound;

    static void Describe(engine::TypeBuilder<InGameGUI>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    void PauseBtn();
    void ResumeBtn();
    void HomeBtn();
    void SoundBtn();
    void RetryBtn();
    void RateBtn();
    void AboutUsBtn();
    void RewardAdsBtn();
    engine::Routine ActivateGameOverPanel();

private:
    bool overShown_ = false;
};

}  // namespace Kestrune
