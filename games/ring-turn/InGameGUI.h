// The play scene's screen: the running score, the looping music, and the game-over
// panel that slides in 0.6 s after the run ends, with the final score, the mode's best,
// retry, home, rate and share.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace Tessmoor {

class InGameGUI : public engine::Component {
public:
    static constexpr float kPanelDelay = 0.6f;

    engine::Ref<engine::Text> inGameScore;
    engine::Ref<engine::Text> gameOverScore;
    engine::Ref<engine::Text> hiScore;
    engine::Ref<engine::Object> backgroundMusic;
    engine::Ref<engine::Animator> gameOverPanel;

    static void Describe(engine::TypeBuilder<InGameGUI>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(nlohmann::json& fields) const override;

    // Raises the chosen mode's best to the run's score and saves it when it rose.
    void HiScore();
    engine::Routine ShowPanel();

    void RetryButton(std::string sceneName);
    void HomeButton(std::string sceneName);
    void RateButton();
    void ShareButton();

private:
    void LeaveRun(const std::string& sceneName);
    bool panelStarted_ = false;
};

}  // namespace Tessmoor
