// A level scene's interface: points, the three star images, pause, sound, and the
// result line; after a win or a loss the level select returns 1.5 seconds later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Kestrune {

class LevelGuiManager : public engine::Component {
public:
    static inline engine::Ref<LevelGuiManager> instance;
    // (255, 211, 43, 255)
    static constexpr engine::Color kStarColor{255 / 255.0f, 211 / 255.0f, 43 / 255.0f, 1};

    std::vector<engine::Ref<engine::UiImage>> starImgs;
    engine::Ref<engine::UiImage> soundImage;
    std::vector<std::shared_ptr<engine::Sprite>> soundSprite;
    engine::Ref<engine::Object> pausePanel;
    engine::Ref<engine::Text> points;
    engine::Ref<engine::Text> levelStatus;
    std::string levelMenu;

    bool gamePause = false;
    bool levelComplete = false;
    bool levelFailed = false;
    engine::Ref<engine::AudioSource> sound;
    int currentLevel = 0;

    static void Describe(engine::TypeBuilder<LevelGuiManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    void PauseBtn();
    void ResumeBtn();
    void HomeBtn();
    void SoundBtn();
    void AboutUsBtn();
    engine::Routine GoToLevelMenu();

    // Colours star image k (0..2) with the star colour.
    void LightStar(int k);

private:
    bool completeRoutine_ = false;
    bool failedRoutine_ = false;
};

}  // namespace Kestrune
