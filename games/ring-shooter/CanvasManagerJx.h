// The screen of the ring shooter: which level is played (the unlocked range, previous
// and next with a sideways camera slide, the replay after a loss and the advance after
// a win), the level and points texts, and the canvas buttons: previous, next, the
// fold-out settings menu (music, rate, like, leaderboard), and exit to the hub.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace ring_shooter {

class GameManagerJx;
class KqColorJx;

class CanvasManagerJx : public engine::Component {
public:
    int numberOfPlayToShowInterstitial = 10;  // cycle of the "GAMEOVER_COUNT" counter
    engine::Ref<engine::UiImage> panel;
    engine::Ref<GameManagerJx> GameManager;
    engine::Ref<engine::AudioSource> _music;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> PointsText;
    engine::Ref<engine::Button> buttonNextLevel, buttonLastLevel, buttonSetting, buttonUnlock, buttonLike,
        buttonLeaderboard, buttonRate, buttonExit, buttonSound;
    std::string likeLink1, likeLink2;  // the like button's two links (settings)
    // Scene art (optional): the hint shown while level 1 is played, and the flash that
    // plays (its object is switched off and on again) when a level is lost.
    engine::Ref<engine::Object> firstLevelHint, lossFeedback;

    static inline const char* kGameOverCount = "GAMEOVER_COUNT";
    static constexpr float kFoldedSpacing = -43;
    static constexpr float kUnfoldedSpacing = 10;

    static void Describe(engine::TypeBuilder<CanvasManagerJx>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineEnable() override;
    void EngineDisable() override;

    int maxLevel() const;   // "LEVEL"
    int lastLevel() const;  // "LEVEL_PLAYED"
    engine::Ref<engine::AudioSource> music();

    void PlayLevel(int level, bool fromSuccess);
    void PlayNextLevel(bool fromSuccess);
    void OnClickedButtonNextLevel();
    void OnClickedButtonPreviousLevel();
    void AnimationCameraGameOver();
    void AnimationCameraSuccess();
    void ReplayCurrentLevel(int level, bool fromSuccess);
    void ButtonLogic();
    void SetButtonActive(engine::Ref<engine::Button> button, bool isActive);
    void TurnSound();
    void ShowAds();
    void ShowRewardedVideoGameOver();
    void ShowButtonUnlock() {}
    void DOFadeDotManager(float a);
    void DOFadeDotManagerWithDelay(float a);

private:
    void SetButtons();
    void ApplyMusicState();
    void ShowMusicIcons(bool on);
    void AdvanceGameOverCount();
    void ToggleSettings();
    void RefreshColors();
    void HideUnlock();
    void OnThemeChanged(KqColorJx c);
    // Slides the camera out to `outX`, builds `level` with the camera on the other
    // side, and slides it back to the centre.
    void SlideTo(float outX, int level, bool fromSuccess);
    engine::Ref<engine::GridLayoutGroup> SettingsGrid() const;
};

}  // namespace ring_shooter
