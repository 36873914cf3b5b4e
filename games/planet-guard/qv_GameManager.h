// The run of the planet guard: the menu at the start, a run from the play (or try again)
// button, the game over the planet calls, and the menu's buttons (sound, share, the
// leaderboard buttons, the way back to the hub). Runs follow each other in the scene;
// nothing reloads it.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"

namespace Varnholt {

class qv_GameManager : public engine::Component {
public:
    bool isPlaying = false;
    engine::Ref<engine::Animator> MainAnim;      // the main panel, bool "show"
    engine::Ref<engine::Animator> GameOverAnim;  // the game-over panel, bool "show"
    engine::Ref<engine::Object> PlayButton;
    engine::Ref<engine::UiImage> AudioIconImage;
    std::shared_ptr<engine::Sprite> AudioOnSprite, AudioOffSprite;
    bool audioOn = true;
    std::vector<engine::Ref<engine::Button>> PlayServiceButtons;
    std::vector<engine::Ref<engine::Object>> ExtraDefenses;
    engine::Ref<engine::Object> FloatingParent;
    engine::Ref<engine::SpriteRenderer> BackgroundRender;
    std::vector<engine::Color> BackgroundsColors;

    static void Describe(engine::TypeBuilder<qv_GameManager>& t);
    void EngineStart() override;

    // A run from the menu or the game-over panel; ignored while one is under way.
    void TryAgain();
    // Marks a run as under way, and nothing else.
    void StartGame() { isPlaying = true; }
    // From the planet once its lives are gone: the panels come back, the enemies go.
    void OnGameOver();
    void SwitchAudio();
    void Share();
    void ExitScene();
    // Makes the leaderboard buttons usable; the scene binds it to nothing.
    void PlayServiceLogin();
    void LoadSettings();
    void ChangeBackground();
};

}  // namespace Varnholt
