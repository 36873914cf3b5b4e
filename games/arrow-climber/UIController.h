// The climber's screens: the title and finish screen, the HUD, the pause screen, the tap
// hint and the sound switch. Their buttons call the handlers below (bound in the scene).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/arrow-climber/GameManager.h"

namespace Brenwold {

class UIController : public Singleton<UIController> {
public:
    engine::Ref<engine::Animator> mainScreenAnimator;
    engine::Ref<engine::Animator> tapToBeginAnimatior;
    engine::Ref<engine::Object> mainScreenUI;
    engine::Ref<engine::Object> hud;
    engine::Ref<engine::Object> pausedScreen;
    engine::Ref<engine::Object> tapToBeginText;
    engine::Ref<engine::Object> replayButton;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> score;
    engine::Ref<engine::Text> bestScoreText;
    engine::Ref<engine::Text> currentScoreText;
    engine::Ref<engine::Object> level;
    engine::Ref<engine::Button> soundButton;
    std::shared_ptr<engine::Sprite> soundEnabledTexture;
    std::shared_ptr<engine::Sprite> soundDisabledTexture;

    static void Describe(engine::TypeBuilder<UIController>& t);
    void EngineStart() override;
    void EngineUpdate() override;

    void PlayButtonPressed();
    void ShowPauseScreen();
    void ResumeGame();
    void SoundButtonPressed();
    void ExitScene();
    void ShowMainScreen();
    void ShowGameFinishedScreen();

    engine::Routine ShowCurrentScore(int score);

private:
    void UpdateUI(GameManager::State state);
    void ShowSoundState(bool on);
};

}  // namespace Brenwold
