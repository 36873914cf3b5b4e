/*
 * Runs the main menu by turning the stored wallet, switches and unlock flags into labels, sprites
 * and tile looks. A tile's click comes in through MenuButtonState, which opens the unlock panel or
 * the advert panel here. A purchase or a reward then changes the store first, after which
 * ResetCurrentPoint and SetButtonsState redraw from it. Both panels share CommonData::UIPanelShow,
 * set on opening and cleared by each answer.
 */
#include "hub/MainMenuController.h"

#include "engine/prefs/Prefs.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"
#include "hub/MobileAdsManager.h"

namespace hub {

using namespace engine;

namespace {
constexpr const char* kFailedAd = "The ad did not finish due to an error.";
Ref<GameData> Store() { return Singleton<GameData>::instance(); }
// Without a manager in Instance the answer is simply no, so the menu also works in a run that
// never created one.
bool RewardedVideoReady() { return MobileAdsManager::Instance && MobileAdsManager::Instance->IsRewardedVideoReady(); }
}  // namespace

void MainMenuController::Describe(TypeBuilder<MainMenuController>& t) {
    t.Field("audioMusic", &MainMenuController::audioMusic);
    t.Field("audioSound", &MainMenuController::audioSound);
    t.Field("GameSound", &MainMenuController::GameSound);
    t.Field("GameSoundSp", &MainMenuController::GameSoundSp);
    t.Field("GameMusic", &MainMenuController::GameMusic);
    t.Field("GameMusicSp", &MainMenuController::GameMusicSp);
    t.Field("BackGroundColors", &MainMenuController::BackGroundColors);
    t.Field("BackGround", &MainMenuController::BackGround);
    t.Field("PointLabel", &MainMenuController::PointLabel);
    t.Field("UnLockGamePanel", &MainMenuController::UnLockGamePanel);
    t.Field("UnLockPanelLabel", &MainMenuController::UnLockPanelLabel);
    t.Field("AdsPanel", &MainMenuController::AdsPanel);
    t.Field("ButtonsState", &MainMenuController::ButtonsState);
    t.Field("currentbutton", &MainMenuController::currentbutton);
    t.Field("ShowVideoAds", &MainMenuController::ShowVideoAds);
    t.Method("ShowUnLockPanel", &MainMenuController::ShowUnLockPanel);
    t.Method("ClickYesLock", &MainMenuController::ClickYesLock);
    t.Method("ClickNoLock", &MainMenuController::ClickNoLock);
    t.Method("ShowAdsPanel", &MainMenuController::ShowAdsPanel);
    t.Method("ShowAds", &MainMenuController::ShowAds);
    t.Method("CancleShowAds", &MainMenuController::CancleShowAds);
    t.Method("backToStart", &MainMenuController::backToStart);
    t.Method("SetAudio", &MainMenuController::SetAudio);
    t.Method("SetMusic", &MainMenuController::SetMusic);
    t.Method("ClickButtonSound", &MainMenuController::ClickButtonSound);
    t.Method("SetButtonsState", &MainMenuController::SetButtonsState);
    t.Method("SetAudioState", &MainMenuController::SetAudioState);
    t.Method("ResetCurrentPoint", &MainMenuController::ResetCurrentPoint);
    t.Method("SetSoundSprite", &MainMenuController::SetSoundSprite);
    t.Method("SetMusicSprite", &MainMenuController::SetMusicSprite);
}

void MainMenuController::EngineCreate() {
    // A scene with SetScreen leaves the app in landscape-left, so the menu turns it back to
    // portrait.
    if (Settings().orientation != Orientation::Portrait) Settings().orientation = Orientation::Portrait;
}

void MainMenuController::EngineStart() {
    Ads::AddListener(this);
    listening_ = true;
    // The flag is static and outlives scenes: left true by an earlier menu, it would make the
    // tiles and the back button ignore clicks.
    CommonData::UIPanelShow = false;
    if (BackGround && !BackGroundColors.empty())
        BackGround->color = BackGroundColors[size_t(RandomInt(0, int(BackGroundColors.size())))];
    SetButtonsState();
    SetAudioState();
    ResetCurrentPoint();
    // Back to normal speed, whatever scale was set before the menu opened.
    Time::SetTimeScale(1);
}

void MainMenuController::EngineDestroy() {
    // listening_ is set only in EngineStart, so a menu destroyed before it started has nothing to
    // remove.
    if (listening_) Ads::RemoveListener(this);
    listening_ = false;
}

void MainMenuController::SetButtonsState() {
    for (auto& b : ButtonsState)
        if (b) b->SetButtonState();
}

void MainMenuController::SetAudioState() {
    SetSoundSprite(Store()->GetGameAudio() == 0);
    // Only the off case is applied here; with music on, the source keeps the mute state it already
    // has. SetMusic sets it both ways.
    if (audioMusic && Store()->GetGameMusic() != 0) audioMusic->SetMute(true);
    SetMusicSprite(Store()->GetGameMusic() == 0);
}

void MainMenuController::ResetCurrentPoint() {
    if (PointLabel) PointLabel->SetText(std::to_string(Store()->GetGamePoint()));
}

void MainMenuController::SetSoundSprite(bool state) {
    const char* name = state ? "sound-on-128" : "sound-off-128";
    if (GameSound) GameSound->SetSprites(name);
    if (GameSoundSp) GameSoundSp->SetSpriteName(name);
}

void MainMenuController::SetMusicSprite(bool state) {
    const char* name = state ? "music-on-128" : "music-off-128";
    if (GameMusic) GameMusic->SetSprites(name);
    if (GameMusicSp) GameMusicSp->SetSpriteName(name);
}

void MainMenuController::ClickButtonSound() {
    if (audioSound && Store()->GetGameAudio() == 0) audioSound->Play();
}

void MainMenuController::ShowUnLockPanel(Ref<MenuButtonState> thisButton) {
    // Leaves before anything changes; otherwise the panel would open with no game to unlock.
    if (!thisButton) return;
    CommonData::UIPanelShow = true;
    if (UnLockGamePanel) UnLockGamePanel->SetActive(true);
    if (UnLockPanelLabel) UnLockPanelLabel->SetText(std::to_string(thisButton->UnLockPoint));
    // Remembered for ClickYesLock, which gets no argument and must know which game to charge for.
    currentbutton = thisButton;
}

void MainMenuController::ClickYesLock() {
    ClickButtonSound();
    if (UnLockGamePanel) UnLockGamePanel->SetActive(false);
    if (currentbutton) {
        // The price goes in as a negative amount: a wallet of 120 and a price of 100 leave 20.
        // Whether the wallet covers it was settled by the tile's IsCanBuy before the panel was
        // offered.
        Store()->AddGamePoint(-currentbutton->UnLockPoint);
        ResetCurrentPoint();
        // The flag must be written before the refresh, because each tile rereads it from the store
        // and would otherwise still look locked. The refresh covers the other tiles too, since the
        // smaller wallet may no longer pay for them.
        Prefs::SetInt(currentbutton->GameSaveName, 1);
        SetButtonsState();
    }
    CommonData::UIPanelShow = false;
}

// Leaves currentbutton set; the next ShowUnLockPanel overwrites it.
void MainMenuController::ClickNoLock() {
    ClickButtonSound();
    if (UnLockGamePanel) UnLockGamePanel->SetActive(false);
    CommonData::UIPanelShow = false;
}

void MainMenuController::ShowAdsPanel() {
    ClickButtonSound();
    // With no video to offer, the panel stays closed and the tiles stay live; the click sound is
    // the only response.
    if (!RewardedVideoReady()) return;
    if (AdsPanel) AdsPanel->SetActive(true);
    CommonData::UIPanelShow = true;
}

void MainMenuController::ShowAds() {
    // Closing comes before the readiness test, so the panel goes away even if the video is no
    // longer available.
    CommonData::UIPanelShow = false;
    ClickButtonSound();
    if (AdsPanel) AdsPanel->SetActive(false);
    if (!RewardedVideoReady()) return;
    // Set before the request, so that a finish reported during the call itself would still be
    // credited.
    ShowVideoAds = true;
    Ads::Show("rewardedVideo");
}

void MainMenuController::CancleShowAds() {
    CommonData::UIPanelShow = false;
    if (AdsPanel) AdsPanel->SetActive(false);
}

void MainMenuController::backToStart() {
    if (CommonData::UIPanelShow) return;
    ClickButtonSound();
    Scenes::Load("StartScene");
}

// The click comes after the switch is stored, so it follows the new state: turning sound on is
// heard, turning it off is silent.
void MainMenuController::SetAudio() {
    if (Store()->GetGameAudio() != 0) {
        SetSoundSprite(true);
        Store()->SetGameAudio(0);
    } else {
        SetSoundSprite(false);
        Store()->SetGameAudio(1);
    }
    ClickButtonSound();
}

void MainMenuController::SetMusic() {
    ClickButtonSound();
    int written;
    if (Store()->GetGameMusic() != 0) {
        SetMusicSprite(true);
        written = 0;
    } else {
        SetMusicSprite(false);
        written = 1;
    }
    // The stored value is 1 for off, so written == 1 mutes the menu music and 0 lets it be heard
    // again at once.
    Store()->SetGameMusic(written);
    if (audioMusic) audioMusic->SetMute(written == 1);
}

void MainMenuController::OnVideoAdFinish(const std::string&, AdResult result) {
    if (result == AdResult::Failed) {
        Log::Warning(kFailedAd);
    } else if (result == AdResult::Finished && ShowVideoAds) {
        Store()->AddGamePoint(CommonData::AdsPoints);
        ResetCurrentPoint();
        SetButtonsState();
    }
    // Cleared on every result, so one request pays at most once and a failed video leaves no
    // credit for a later one.
    ShowVideoAds = false;
}

}  // namespace hub
