/*
 * Drives the title screen's buttons, its sound and music switches, and the offer of points for a
 * rewarded video. The switches read and write the GameData store, where 0 means on, and then swap
 * sprites to match. For the video, a repeating check reveals the button once an ad is ready,
 * ShowAds raises ShowVideoAds and requests the ad, and the finish callback pays points only while
 * that flag is set. Listener registration has to bracket the component's life, so EngineStart adds
 * it and EngineDestroy removes it.
 */
#include "hub/StartSceneControl.h"

#include "engine/render/Render.h"
#include "engine/services/Services.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"
#include "hub/MobileAdsManager.h"

namespace hub {

using namespace engine;

namespace {
constexpr const char* kFailedAd = "The ad did not finish due to an error.";
Ref<GameData> Store() { return Singleton<GameData>::Instance(); }
}  // namespace

// The string "ShowVideoButton" is also passed to InvokeRepeating and CancelInvoke below, so a
// rename has to change all three places together.
void StartSceneControl::Describe(TypeBuilder<StartSceneControl>& t) {
    t.Field("Sound", &StartSceneControl::Sound);
    t.Field("Music", &StartSceneControl::Music);
    t.Field("BackGroundColors", &StartSceneControl::BackGroundColors);
    t.Field("SoundImage", &StartSceneControl::SoundImage);
    t.Field("MusicImage", &StartSceneControl::MusicImage);
    t.Field("VideoButton", &StartSceneControl::VideoButton);
    t.Field("GivePointsPanel", &StartSceneControl::GivePointsPanel);
    t.Field("GetPointsPanel", &StartSceneControl::GetPointsPanel);
    t.Field("BackGround", &StartSceneControl::BackGround);
    t.Field("SoundSource", &StartSceneControl::SoundSource);
    t.Field("ShowVideoAds", &StartSceneControl::ShowVideoAds);
    t.Method("StartGame", &StartSceneControl::StartGame);
    t.Method("RateGame", &StartSceneControl::RateGame);
    t.Method("ShareButton", &StartSceneControl::ShareButton);
    t.Method("SetGameSound", &StartSceneControl::SetGameSound);
    t.Method("SetGameMusic", &StartSceneControl::SetGameMusic);
    t.Method("ShowAdsPanel", &StartSceneControl::ShowAdsPanel);
    t.Method("ShowAds", &StartSceneControl::ShowAds);
    t.Method("CancelAds", &StartSceneControl::CancelAds);
    t.Method("ShowVideoButton", &StartSceneControl::ShowVideoButton);
    t.Method("SetState", &StartSceneControl::SetState);
    t.Method("PlayClick", &StartSceneControl::PlayClick);
}

void StartSceneControl::EngineStart() {
    Ads::AddListener(this);
    listening_ = true;
    ScreenSettings::SetSleepTimeoutNever(true);
    // An empty palette leaves the renderer's colour as it is. The index relies on RandomInt
    // leaving out its upper bound.
    if (BackGround && !BackGroundColors.empty())
        BackGround->color = BackGroundColors[size_t(RandomInt(0, int(BackGroundColors.size())))];
    SetState();
    if (!Ads::IsInitialized()) Ads::Initialize(CommonData::AdsID);
    InvokeRepeating(this, "ShowVideoButton", 0, 0.5f);
}

void StartSceneControl::EngineDestroy() {
    // The flag keeps a component that is destroyed before it started from removing a listener it
    // never added.
    if (listening_) Ads::RemoveListener(this);
    listening_ = false;
}

void StartSceneControl::ShowSprite(const Ref<UiImage>& image, const std::vector<std::shared_ptr<Sprite>>& pair,
                                   size_t index) {
    // A missing image or a sprite list that is too short leaves the current picture in place.
    if (image && index < pair.size()) image->SetSprite(pair[index]);
}

void StartSceneControl::SetState() {
    // Any non-zero setting counts as off: 0 picks sprite 0, while 1 or 5 picks sprite 1.
    ShowSprite(SoundImage, Sound, Store()->GetGameAudio() == 0 ? 0 : 1);
    ShowSprite(MusicImage, Music, Store()->GetGameMusic() == 0 ? 0 : 1);
}

void StartSceneControl::PlayClick() {
    if (SoundSource && Store()->GetGameAudio() == 0) SoundSource->Play();
}

void StartSceneControl::StartGame() {
    PlayClick();
    Scenes::Load("MainMenu");
}

void StartSceneControl::RateGame() {
    PlayClick();
    Url::Open(CommonData::RateUrl);
}

std::string StartSceneControl::ShareBody() {
    return "I found a Cool Game,the link is " + CommonData::RateUrl + ", Wish play with you.Come join me!";
}

void StartSceneControl::ShareButton() {
    PlayClick();
    Share::Text(ShareSubject(), ShareBody(), ShareChooserTitle());
}

void StartSceneControl::SetGameSound() {
    if (Store()->GetGameAudio() != 0) {
        ShowSprite(SoundImage, Sound, 0);
        Store()->SetGameAudio(0);
        // The click comes after the store is set to 0, because PlayClick reads that setting.
        // Switching sound off therefore makes no click.
        PlayClick();
    } else {
        ShowSprite(SoundImage, Sound, 1);
        Store()->SetGameAudio(1);
    }
}

void StartSceneControl::SetGameMusic() {
    if (Store()->GetGameMusic() != 0) {
        ShowSprite(MusicImage, Music, 0);
        Store()->SetGameMusic(0);
    } else {
        ShowSprite(MusicImage, Music, 1);
        Store()->SetGameMusic(1);
    }
    // Both branches click, since the click depends on the sound setting and not on the music one.
    PlayClick();
}

void StartSceneControl::ShowAdsPanel() {
    PlayClick();
    if (GetPointsPanel) GetPointsPanel->SetActive(true);
}

void StartSceneControl::ShowAds() {
    PlayClick();
    // When no video is ready the panel stays open and no flag is raised.
    if (!MobileAdsManager::Instance || !MobileAdsManager::Instance->IsRewardedVideoReady()) return;
    if (GetPointsPanel) GetPointsPanel->SetActive(false);
    // Raised before the request, so that a finish event arriving during Show already finds it set.
    ShowVideoAds = true;
    Ads::Show("rewardedVideo");
}

void StartSceneControl::CancelAds() {
    PlayClick();
    if (GetPointsPanel) GetPointsPanel->SetActive(false);
}

void StartSceneControl::ShowVideoButton() {
    if (!VideoButton || VideoButton->ActiveSelf()) return;
    if (!MobileAdsManager::Instance || !MobileAdsManager::Instance->IsRewardedVideoReady()) return;
    // The half-second check ends here, on the tick that reveals the button.
    CancelInvoke(this, "ShowVideoButton");
    VideoButton->SetActive(true);
}

void StartSceneControl::OnVideoAdFinish(const std::string&, AdResult result) {
    if (result == AdResult::Failed) {
        // A failed ad pays nothing. A result that is neither Failed nor Finished also pays nothing
        // and is not logged.
        Log::Warning(kFailedAd);
    } else if (result == AdResult::Finished && ShowVideoAds) {
        Store()->AddGamePoint(CommonData::AdsPoints);
        if (GivePointsPanel) GivePointsPanel->SetActive(true);
    }
    // Cleared whatever the result, so one request pays at most once and videos requested elsewhere
    // pay nothing here.
    ShowVideoAds = false;
}

}  // namespace hub
