/*
 * Drives the screen around the levels: the arrow, settings and sound buttons, the camera moves and
 * the hand-over to GameManager. Arrow clicks and level endings lead to PlayLevel, which stores the
 * level, refreshes the arrows and has GameManager build it; with a camera, a slide or a shake
 * plays first and PlayLevel runs in its completion callback. Progress lives in Prefs as the level
 * last played and the highest one unlocked, and EngineCreate writes both defaults before
 * EngineStart plays the stored level.
 */
#include "games/ring-shooter/CanvasManagerJx.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/services/Url.h"
#include "engine/tween/Tween.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"
#include "games/ring-shooter/ConstantJx.h"
#include "games/ring-shooter/DotManagerJx.h"
#include "games/ring-shooter/GameManagerJx.h"
#include "games/ring-shooter/Level.h"

namespace ring_shooter {

using namespace engine;

namespace {
constexpr Vec3 kCameraHome{0, 0, -10};
constexpr float kSlide = 50;
constexpr float kCameraSize = 20;

Ref<hub::GameData> Hub() { return hub::Singleton<hub::GameData>::Instance(); }

void OpenLink(const std::string& url) {
    if (!url.empty()) Url::Open(url);
}
}  // namespace

void CanvasManagerJx::Describe(TypeBuilder<CanvasManagerJx>& t) {
    t.Field("numberOfPlayToShowInterstitial", &CanvasManagerJx::numberOfPlayToShowInterstitial);
    t.Field("panel", &CanvasManagerJx::panel);
    t.Field("GameManager", &CanvasManagerJx::GameManager).Required();
    t.Field("levelText", &CanvasManagerJx::levelText).Required();
    t.Field("PointsText", &CanvasManagerJx::PointsText).Required();
    t.Field("buttonNextLevel", &CanvasManagerJx::buttonNextLevel).Required();
    t.Field("buttonLastLevel", &CanvasManagerJx::buttonLastLevel).Required();
    t.Field("buttonSetting", &CanvasManagerJx::buttonSetting).Required();
    t.Field("buttonUnlock", &CanvasManagerJx::buttonUnlock);
    t.Field("buttonLike", &CanvasManagerJx::buttonLike);
    t.Field("buttonLeaderboard", &CanvasManagerJx::buttonLeaderboard);
    t.Field("buttonRate", &CanvasManagerJx::buttonRate);
    t.Field("buttonExit", &CanvasManagerJx::buttonExit).Required();
    t.Field("buttonSound", &CanvasManagerJx::buttonSound);
    t.Field("likeLink1", &CanvasManagerJx::likeLink1);
    t.Field("likeLink2", &CanvasManagerJx::likeLink2);
    t.Field("firstLevelHint", &CanvasManagerJx::firstLevelHint);
    t.Field("lossFeedback", &CanvasManagerJx::lossFeedback);
    t.Method("OnClickedButtonNextLevel", &CanvasManagerJx::OnClickedButtonNextLevel);
    t.Method("OnClickedButtonPreviousLevel", &CanvasManagerJx::OnClickedButtonPreviousLevel);
    t.Method("PlayNextLevel", &CanvasManagerJx::PlayNextLevel);
    t.Method("AnimationCameraGameOver", &CanvasManagerJx::AnimationCameraGameOver);
    t.Method("AnimationCameraSuccess", &CanvasManagerJx::AnimationCameraSuccess);
    t.Method("ButtonLogic", &CanvasManagerJx::ButtonLogic);
    t.Method("TurnSound", &CanvasManagerJx::TurnSound);
    t.Method("ShowAds", &CanvasManagerJx::ShowAds);
    t.Method("ShowRewardedVideoGameOver", &CanvasManagerJx::ShowRewardedVideoGameOver);
    t.Method("ShowButtonUnlock", &CanvasManagerJx::ShowButtonUnlock);
    t.Method("DOFadeDotManager", &CanvasManagerJx::DOFadeDotManager);
    t.Method("DOFadeDotManagerWithDelay", &CanvasManagerJx::DOFadeDotManagerWithDelay);
}

int CanvasManagerJx::maxLevel() const { return ConstantJx::LevelUnlocked(); }
int CanvasManagerJx::lastLevel() const { return ConstantJx::LevelPlayed(); }

// Found on first use under the main camera, inactive children included, and then kept. While no
// source is found each call searches again, so callers must accept null.
Ref<AudioSource> CanvasManagerJx::music() {
    if (!_music)
        if (Ref<Camera> cam = Camera::Main()) _music = cam->object().GetComponentInChildren<AudioSource>(true);
    return _music;
}

// ---------------------------------------------------------------- creation and start

void CanvasManagerJx::EngineCreate() {
    Tweens::Init();
    // Both keys need a value before ButtonLogic below compares the two levels; a player with saved
    // progress keeps it.
    if (!Prefs::HasKey(ConstantJx::LAST_LEVEL_PLAYED)) Prefs::SetInt(ConstantJx::LAST_LEVEL_PLAYED, 1);
    if (!Prefs::HasKey(ConstantJx::LEVEL_UNLOCKED)) Prefs::SetInt(ConstantJx::LEVEL_UNLOCKED, 1);
    Prefs::Save();
    SetButtons();
    ButtonLogic();
}

void CanvasManagerJx::EngineStart() {
    ApplyMusicState();
    PlayLevel(lastLevel(), true);
}

// Active buttons wear the bright colour of the theme in force, so they follow each change.
void CanvasManagerJx::EngineEnable() { GameManagerJx::OnColorChanged.Add(this, &CanvasManagerJx::OnThemeChanged); }
void CanvasManagerJx::EngineDisable() {
    GameManagerJx::OnColorChanged.Remove(this, &CanvasManagerJx::OnThemeChanged);
}
void CanvasManagerJx::OnThemeChanged(KqColorJx c) {
    (void)c;
    // The colour passed in is not used: SetButtonActive reads the theme from GameManager.
    ButtonLogic();
}

void CanvasManagerJx::SetButtons() {
    Ref<CanvasManagerJx> self(this);
    if (buttonNextLevel)
        buttonNextLevel->onClick.AddListener(this, [self] {
            self->ButtonLogic();
            self->OnClickedButtonNextLevel();
            self->ButtonLogic();
        });
    if (buttonLastLevel)
        buttonLastLevel->onClick.AddListener(this, [self] {
            self->ButtonLogic();
            self->OnClickedButtonPreviousLevel();
            self->ButtonLogic();
        });

    if (buttonSetting) {
        // The menu's first item draws on top: the items fold under the settings button.
        if (Object* parent = buttonSetting->object().ParentPtr())
            for (Object* child : parent->Children())
                if (auto c = child->GetComponent<Canvas>()) c->SetSortingOrder(10 - child->SiblingIndex());
        // Starts folded, with the exact constant that ToggleSettings compares against.
        if (auto grid = SettingsGrid()) grid->spacing = {0, kFoldedSpacing};
        buttonSetting->onClick.AddListener(this, [self] { self->ToggleSettings(); });
    }
    if (buttonUnlock) {
        buttonUnlock->object().transform().SetLocalScale(Vec3(0));
        buttonUnlock->onClick.AddListener(this, [self] {
            self->HideUnlock();
            self->ShowRewardedVideoGameOver();
            self->RefreshColors();
        });
    }
    if (buttonLike)
        buttonLike->onClick.AddListener(this, [self] {
            double t = Time::SceneTime();
            OpenLink(self->likeLink1);
            if (Time::SceneTime() - t <= 1) OpenLink(self->likeLink2);
            self->RefreshColors();
        });
    if (buttonLeaderboard) buttonLeaderboard->onClick.AddListener(this, [] {});
    if (buttonRate)
        buttonRate->onClick.AddListener(this, [self] {
            Url::Open(hub::CommonData::RateUrl);
            self->RefreshColors();
        });
    if (buttonExit)
        buttonExit->onClick.AddListener(this, [] {
            // Tweens are stopped before the scene goes, so no slide or fade callback runs on into
            // the load.
            Tweens::KillAll();
            Scenes::Load("MainMenu");
        });
    ApplyMusicState();
    RefreshColors();
    if (buttonSound) buttonSound->onClick.AddListener(this, [self] { self->TurnSound(); });
}

Ref<GridLayoutGroup> CanvasManagerJx::SettingsGrid() const {
    return buttonSetting ? buttonSetting->object().GetComponentInParent<GridLayoutGroup>() : Ref<GridLayoutGroup>();
}

void CanvasManagerJx::ToggleSettings() {
    auto grid = SettingsGrid();
    if (!grid || !buttonSetting) return;
    Ref<Button> button = buttonSetting;
    // Locked until the tween ends. Only a spacing of exactly kFoldedSpacing counts as folded, so a
    // click halfway would be taken as unfolded and make the items jump.
    button->SetInteractable(false);
    const bool folded = grid->spacing.y == kFoldedSpacing;
    const float from = folded ? kFoldedSpacing : kUnfoldedSpacing;
    const float to = folded ? kUnfoldedSpacing : kFoldedSpacing;
    // A full relative turn leaves the button at the angle it had; the sign alone tells unfolding
    // from folding.
    Tweens::LocalRotate(button->object(), {0, 0, folded ? 360.0f : -360.0f}, 1).SetRelative();
    grid->spacing = {0, from};
    Tweens::To<float>(
        TweenTarget(&grid->object()), [grid] { return grid->spacing.y; },
        [grid](float v) { grid->spacing = {0, v}; }, to, 1)
        .SetLink(this)
        .OnComplete([button] {
            if (button) button->SetInteractable(true);
        });
}

void CanvasManagerJx::RefreshColors() {
    if (GameManager) GameManager->RefreshColors();
}

void CanvasManagerJx::HideUnlock() {
    if (buttonUnlock) Tweens::Scale(buttonUnlock->object(), 0, ConstantJx::DELAY_TRANSITION);
}

// ---------------------------------------------------------------- music

void CanvasManagerJx::ShowMusicIcons(bool on) {
    if (!buttonSound) return;
    Object& b = buttonSound->object();
    if (b.ChildCount() > 0) b.Child(0)->SetActive(!on);  // music off
    if (b.ChildCount() > 1) b.Child(1)->SetActive(on);   // music on
}

void CanvasManagerJx::ApplyMusicState() {
    // Only 1 means off; without a hub the music plays.
    bool off = Hub() && Hub()->GetGameMusic() == 1;
    if (auto m = music()) {
        // This runs at creation and again at start, so music already playing is left alone rather
        // than restarted.
        if (off) m->Stop();
        else if (!m->IsPlaying()) m->Play();
    }
    ShowMusicIcons(!off);
}

// Needs the hub, which holds the setting: without it neither the music nor the icons change. Flag
// 0 is on and 1 is off, the reverse of the argument to ShowMusicIcons.
void CanvasManagerJx::TurnSound() {
    auto data = Hub();
    if (!data) return;
    auto m = music();
    if (data->GetGameMusic() != 0) {
        if (m) m->Play();
        data->SetGameMusic(0);
        ShowMusicIcons(true);
    } else {
        if (m) m->Stop();
        data->SetGameMusic(1);
        ShowMusicIcons(false);
    }
    Prefs::Save();
}

// ---------------------------------------------------------------- levels

void CanvasManagerJx::PlayLevel(int level, bool fromSuccess) {
    // Clamped first, so the texts, the stored levels and the level built all agree.
    level = ConstantJx::ClampLevel(level);
    if (levelText) levelText->SetText("Level " + std::to_string(level) + " / " + std::to_string(Level::maxLevel));
    if (PointsText) PointsText->SetText("Points: " + std::to_string(level));
    // Unlocking only goes up. With 8 unlocked, replaying 3 leaves 8, while success on 8 arrives
    // here with 9 and stores 9.
    if (maxLevel() < level) Prefs::SetInt(ConstantJx::LEVEL_UNLOCKED, level);
    Prefs::SetInt(ConstantJx::LAST_LEVEL_PLAYED, level);
    Prefs::Save();
    // Comes after both writes, since the arrows depend on the stored levels.
    ButtonLogic();
    if (firstLevelHint) firstLevelHint->SetActive(level == 1);
    if (GameManager) GameManager->CreateGame(level, fromSuccess);
}

// Changes the level while the camera is away. For outX 50 the camera moves from 0 to 50 and jumps
// to -50, the new level is built, and the camera moves on to 0, so both halves travel the same
// way; -50 mirrors this for the previous level.
void CanvasManagerJx::SlideTo(float outX, int level, bool fromSuccess) {
    Ref<Camera> cam = Camera::Main();
    if (!cam) {
        // Without a camera the level changes at once, so play does not depend on a tween.
        PlayLevel(level, fromSuccess);
        return;
    }
    Ref<CanvasManagerJx> self(this);
    Tweens::Move(cam->object(), {outX, 0, -10}, ConstantJx::DELAY_TRANSITION)
        .SetLink(this)
        .OnComplete([self, cam, outX, level, fromSuccess] {
            // The callback runs a whole transition after the call, so both Refs are tested again
            // before use.
            if (!self) return;
            if (cam) {
                cam->transform().SetPosition({-outX, 0, -10});
                cam->orthographicSize = kCameraSize;
            }
            self->PlayLevel(level, fromSuccess);
            if (cam) Tweens::Move(cam->object(), kCameraHome, ConstantJx::DELAY_TRANSITION).SetLink(self);
        });
}

void CanvasManagerJx::PlayNextLevel(bool fromSuccess) {
    // After the last level the last level is played again.
    SlideTo(kSlide, std::min(lastLevel() + 1, Level::maxLevel), fromSuccess);
}

void CanvasManagerJx::OnClickedButtonNextLevel() {
    RefreshColors();
    HideUnlock();
    PlayNextLevel(false);
}

void CanvasManagerJx::OnClickedButtonPreviousLevel() {
    RefreshColors();
    HideUnlock();
    // From level 1 this gives level 1 again, with the full slide.
    SlideTo(-kSlide, std::max(lastLevel() - 1, 1), false);
}

void CanvasManagerJx::ReplayCurrentLevel(int level, bool fromSuccess) {
    DOFadeDotManagerWithDelay(1);
    PlayLevel(level, fromSuccess);
}

void CanvasManagerJx::ButtonLogic() {
    // With levels 1 to 4 unlocked, level 1 shows next alone, levels 2 and 3 show both arrows, and
    // level 4 shows previous alone.
    SetButtonActive(buttonLastLevel, lastLevel() != 1);
    SetButtonActive(buttonNextLevel, lastLevel() < maxLevel());
}

void CanvasManagerJx::SetButtonActive(Ref<Button> button, bool isActive) {
    if (!button) return;
    Ref<Graphic> image = button->targetGraphic;
    if (!image) image = button->object().GetComponent<UiImage>();
    if (isActive) {
        // No theme may be set yet when EngineCreate runs ButtonLogic; the image then keeps its
        // colour until a theme change calls this again.
        if (image && GameManager && GameManager->_currentKqColor)
            image->SetColor(GameManager->_currentKqColor->colorBright);
        button->SetInteractable(true);
    } else {
        // Hidden by a clear colour while the object stays active; interactable is cleared too,
        // because an invisible button could otherwise still take clicks.
        if (image) image->SetColor(Color::Clear());
        button->SetInteractable(false);
    }
}

// ---------------------------------------------------------------- end of a level

void CanvasManagerJx::AdvanceGameOverCount() {
    int next = SaturatingAdd(Prefs::GetInt(kGameOverCount, 0), 1);
    // Wraps at the limit: with a limit of 3 the stored values run 1, 2, 0, 1. Lost and completed
    // levels count alike, since both endings call this.
    if (next >= numberOfPlayToShowInterstitial) next = 0;
    Prefs::SetInt(kGameOverCount, next);
    Prefs::Save();
}

void CanvasManagerJx::AnimationCameraGameOver() {
    AdvanceGameOverCount();
    if (GameManager) GameManager->canShoot = false;
    if (lossFeedback) {
        // Off and on again, so the object gets a fresh activation even if it is still on from the
        // previous loss.
        lossFeedback->SetActive(false);
        lossFeedback->SetActive(true);
    }
    Ref<Camera> cam = Camera::Main();
    Ref<CanvasManagerJx> self(this);
    auto replay = [self, cam] {
        if (!self) return;
        // Sets the exact home position, whatever offset the shake ended on.
        if (cam) cam->transform().SetPosition(kCameraHome);
        self->DOFadeDotManager(0);
        int level = self->lastLevel();
        // Fades back in after the transition. The delayed call looks for the dots when it fires,
        // so it also reaches dots created in the meantime, whereas the fade to 0 above takes only
        // those present now.
        self->DOFadeDotManagerWithDelay(1);
        self->PlayLevel(level, false);
    };
    if (!cam) {
        replay();
        return;
    }
    Tweens::ShakePosition(cam->object(), ConstantJx::DELAY_TRANSITION, 2, 20, 90, false, true)
        .SetLink(this)
        .OnComplete(replay);
}

void CanvasManagerJx::AnimationCameraSuccess() {
    AdvanceGameOverCount();
    HideUnlock();
    if (GameManager) GameManager->canShoot = false;
    // Passes true, which PlayLevel hands on to CreateGame; the next level is unlocked when the
    // slide reaches PlayLevel.
    PlayNextLevel(true);
}

void CanvasManagerJx::ShowAds() { AdvanceGameOverCount(); }

void CanvasManagerJx::ShowRewardedVideoGameOver() {
    if (!GameManager) return;
    // Clears both end-of-level flags without rebuilding the level.
    GameManager->success = false;
    GameManager->isGameOver = false;
}

void CanvasManagerJx::DOFadeDotManager(float a) {
    for (auto& dot : FindObjectsOfType<DotManagerJx>()) {
        // The Ref is copied into both tween functions, since they run after this loop has moved
        // on.
        Ref<SpriteRenderer> sprite = dot->DotSprite;
        if (!sprite) continue;
        Tweens::To<float>(
            TweenTarget(&sprite->object()), [sprite] { return sprite->color.a; },
            [sprite](float v) { sprite->color.a = v; }, a, ConstantJx::DELAY_TRANSITION);
    }
}

void CanvasManagerJx::DOFadeDotManagerWithDelay(float a) {
    Ref<CanvasManagerJx> self(this);
    Tweens::DelayedCall(this, ConstantJx::DELAY_TRANSITION, [self, a] {
        if (self) self->DOFadeDotManager(a);
    });
}

}  // namespace ring_shooter
