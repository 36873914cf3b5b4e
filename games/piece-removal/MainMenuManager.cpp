/*
 * Fills the menu at start, wires its buttons in code, and then routes presses to a scene load, the
 * shop panel, the sound switch or GooglePlayManager. EngineStart takes the sound setting from the
 * hub and hands it to GameManager, so the flag and the icon begin in agreement. EngineUpdate keeps
 * the points current and handles the back key, whose press may also belong to the shop.
 */
#include "games/piece-removal/MainMenuManager.h"

#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/services/Device.h"
#include "games/piece-removal/CreateScrollList.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/GooglePlayManager.h"
#include "games/piece-removal/SoundSwitch.h"

namespace Kestrune {

using namespace engine;

void MainMenuManager::Describe(TypeBuilder<MainMenuManager>& t) {
    t.Field("playBtn", &MainMenuManager::playBtn);
    t.Field("challengeBtn", &MainMenuManager::challengeBtn);
    t.Field("shopBtn", &MainMenuManager::shopBtn);
    t.Field("soundBtn", &MainMenuManager::soundBtn);
    t.Field("leaderboardBtn", &MainMenuManager::leaderboardBtn);
    t.Field("achievementsBtn", &MainMenuManager::achievementsBtn);
    t.Field("exitButton", &MainMenuManager::exitButton);
    t.Field("rewardAds", &MainMenuManager::rewardAds);
    t.Field("soundImage", &MainMenuManager::soundImage);
    t.Field("soundSprite", &MainMenuManager::soundSprite);
    t.Field("gamePlayScene", &MainMenuManager::gamePlayScene);
    t.Field("levelMenuScene", &MainMenuManager::levelMenuScene);
    t.Field("shopPanel", &MainMenuManager::shopPanel);
    t.Field("bestScore", &MainMenuManager::bestScore);
    t.Field("lastScore", &MainMenuManager::lastScore);
    t.Field("points", &MainMenuManager::points);
    t.Method("PlayBtn", &MainMenuManager::PlayBtn);
    t.Method("ChallengeBtn", &MainMenuManager::ChallengeBtn);
    t.Method("ShopBtn", &MainMenuManager::ShopBtn);
    t.Method("SoundBtn", &MainMenuManager::SoundBtn);
    t.Method("LeaderboardBtn", &MainMenuManager::LeaderboardBtn);
    t.Method("AchievementsBtn", &MainMenuManager::AchievementsBtn);
    t.Method("Exit", &MainMenuManager::Exit);
    // Handlers in scene data give their method by name, so a handler for this one must use exactly
    // this spelling; changing the string here means changing such data too.
    t.Method("RewaradAdsBtn", &MainMenuManager::RewaradAdsBtn);
}

void MainMenuManager::EngineStart() {
    ScreenSettings::SetFullScreen(false);
    auto gm = GameManager::instance;
    if (gm) {
        // Best and last score are written only here, so a later change to them would not show
        // until the menu starts again; the points are rewritten every frame.
        if (bestScore) bestScore->SetText(std::to_string(gm->bestScore));
        if (lastScore) lastScore->SetText(std::to_string(gm->lastScore));
        if (points) points->SetText(std::to_string(gm->points));
    }
    // The shop starts hidden whatever state the scene gives it; left open, it would also keep the
    // back key from quitting.
    if (shopPanel) shopPanel->SetActive(false);
    sound = object().GetComponent<AudioSource>();
    // The hub's setting overrides the flag GameManager held. Without a GameManager the icon still
    // shows the hub's state.
    bool on = GameManager::HubSoundOn();
    if (gm) gm->isMusicOn = on;
    SoundSwitch::Show(on, soundImage, soundSprite);
    // Taking the handler as a member function pointer lets one helper serve all eight buttons; a
    // button the scene leaves unassigned is skipped.
    auto wire = [this](const Ref<Button>& b, void (MainMenuManager::*handler)()) {
        if (b) b->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    wire(playBtn, &MainMenuManager::PlayBtn);
    wire(soundBtn, &MainMenuManager::SoundBtn);
    wire(leaderboardBtn, &MainMenuManager::LeaderboardBtn);
    wire(achievementsBtn, &MainMenuManager::AchievementsBtn);
    wire(challengeBtn, &MainMenuManager::ChallengeBtn);
    wire(shopBtn, &MainMenuManager::ShopBtn);
    wire(exitButton, &MainMenuManager::Exit);
    wire(rewardAds, &MainMenuManager::RewaradAdsBtn);
}

void MainMenuManager::EngineUpdate() {
    auto gm = GameManager::instance;
    if (gm && points) points->SetText(std::to_string(gm->points));
    if (!Input::GetKeyDown(Key::Escape)) return;
    // Two tests cover both update orders. If this runs before the shop handles the key, the panel
    // is still active; if it runs after, the panel is already hidden and only
    // ClosedByBackThisFrame tells that the press was used.
    bool shopShown = shopPanel && shopPanel->ActiveSelf();
    // A press that closes the shop this frame never quits as well.
    if (shopShown || CreateScrollList::ClosedByBackThisFrame()) return;
    Application::Quit();
}

void MainMenuManager::PlayBtn() {
    PlayClick(sound);
    Scenes::Load(gamePlayScene);
}

void MainMenuManager::ChallengeBtn() {
    PlayClick(sound);
    Scenes::Load(levelMenuScene);
}

void MainMenuManager::ShopBtn() {
    PlayClick(sound);
    // EngineUpdate reads the panel's own active state, so opening the shop needs no extra flag.
    if (shopPanel) shopPanel->SetActive(true);
}

void MainMenuManager::SoundBtn() {
    PlayClick(sound);
    // The toggle follows the click, so the click is requested under the setting in force before
    // the press.
    SoundSwitch::Toggle(GameManager::instance.Get(), soundImage, soundSprite);
}

void MainMenuManager::LeaderboardBtn() {
    PlayClick(sound);
    // Without a GooglePlayManager the button only plays its click.
    if (auto gp = GooglePlayManager::singleton) gp->OpenLeaderboardsScore();
}

void MainMenuManager::AchievementsBtn() {
    PlayClick(sound);
    if (auto gp = GooglePlayManager::singleton) gp->OpenAchievements();
}

// This stays in the app and loads the hub's scene, whereas the back key quits the app.
void MainMenuManager::Exit() { Scenes::Load(kHubMenu); }

void MainMenuManager::RewaradAdsBtn() { PlayClick(sound); }

}  // namespace Kestrune
