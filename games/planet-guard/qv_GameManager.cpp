/*
 * Switches the game between its menu and a run. isPlaying is the shared state: TryAgain sets it
 * after putting the panels away and readying planet, enemies and defenses, OnGameOver clears it,
 * and qv_PlayerController checks it each frame before it moves the craft. The planet, spawner,
 * score and time managers are reached through their Instance references, each tested first, so a
 * scene without one of them skips that step. The sound choice is kept in the hub's data, not here.
 */
#include "games/planet-guard/qv_GameManager.h"

#include "games/planet-guard/qv_GraskelMobileUtils.h"
#include "games/planet-guard/qv_Planet.h"
#include "games/planet-guard/qv_ScoreManager.h"
#include "games/planet-guard/qv_SpawnerManager.h"
#include "games/planet-guard/qv_TimeManager.h"
#include "games/planet-guard/qv_Utils.h"
#include "engine/audio/Audio.h"
#include "hub/GameData.h"

namespace Varnholt {

using namespace engine;
using planet_guard::qv_Utils;

namespace {

Ref<hub::GameData> Hub() { return hub::Singleton<hub::GameData>::Instance(); }

// The second image among a button's own and its children's: its icon.
Ref<UiImage> SecondImage(const Button& button) {
    auto images = button.object().GetComponentsInChildren<UiImage>();
    return images.size() >= 2 ? images[1] : Ref<UiImage>();
}

void ShowPanel(const Ref<Animator>& anim) {
    if (!anim) return;
    // The panel's object is switched on before its bool is set, so the animator is already active
    // when it is told to show.
    anim->object().SetActive(true);
    anim->SetBool("show", true);
}

}  // namespace

void qv_GameManager::Describe(TypeBuilder<qv_GameManager>& t) {
    t.Field("isPlaying", &qv_GameManager::isPlaying);
    t.Field("MainAnim", &qv_GameManager::MainAnim);
    t.Field("GameOverAnim", &qv_GameManager::GameOverAnim);
    t.Field("PlayButton", &qv_GameManager::PlayButton);
    t.Field("AudioIconImage", &qv_GameManager::AudioIconImage);
    t.Field("AudioOnSprite", &qv_GameManager::AudioOnSprite);
    t.Field("AudioOffSprite", &qv_GameManager::AudioOffSprite);
    t.Field("audioOn", &qv_GameManager::audioOn);
    t.Field("PlayServiceButtons", &qv_GameManager::PlayServiceButtons);
    t.Field("ExtraDefenses", &qv_GameManager::ExtraDefenses);
    t.Field("FloatingParent", &qv_GameManager::FloatingParent);
    t.Field("BackgroundRender", &qv_GameManager::BackgroundRender);
    t.Field("BackgroundsColors", &qv_GameManager::BackgroundsColors);
    t.Method("TryAgain", &qv_GameManager::TryAgain);
    t.Method("StartGame", &qv_GameManager::StartGame);
    t.Method("OnGameOver", &qv_GameManager::OnGameOver);
    t.Method("SwitchAudio", &qv_GameManager::SwitchAudio);
    t.Method("Share", &qv_GameManager::Share);
    t.Method("ExitScene", &qv_GameManager::ExitScene);
    t.Method("PlayServiceLogin", &qv_GameManager::PlayServiceLogin);
    t.Method("LoadSettings", &qv_GameManager::LoadSettings);
    t.Method("ChangeBackground", &qv_GameManager::ChangeBackground);
}

void qv_GameManager::EngineStart() {
    LoadSettings();
    // These buttons start unusable with a greyed icon; PlayServiceLogin reverses both. Empty slots
    // in the list are skipped.
    for (const auto& button : PlayServiceButtons) {
        if (!button) continue;
        button->SetInteractable(false);
        if (auto icon = SecondImage(*button)) icon->color = button->disabledColor;
    }
    ChangeBackground();
}

void qv_GameManager::LoadSettings() {
    auto hubData = Hub();
    // The hub stores 0 for sound on, the value SwitchAudio writes for it. Without hub data the
    // sound counts as on.
    audioOn = !hubData || hubData->GetGameAudio() == 0;
    if (AudioIconImage) AudioIconImage->SetSprite(audioOn ? AudioOnSprite : AudioOffSprite);
    AudioListenerSettings::SetPaused(!audioOn);
    ShowPanel(MainAnim);
}

void qv_GameManager::TryAgain() {
    if (isPlaying) return;
    // The last game over started a slow-motion routine on the time manager. Stopping its routines
    // and clearing the flag keeps a slow motion still waiting there from reaching into the new
    // run.
    if (auto time = qv_TimeManager::Instance) {
        StopAllRoutines(time.Get());
        time->slowMo = false;
    }
    if (MainAnim) {
        MainAnim->SetBool("show", false);
        StartRoutine(this, qv_Utils::AnimatorUtils::WaitAnimationLenghtForDesactive(MainAnim, 0));
    }
    // At a run started from the menu the game-over panel may not be showing; an inactive one is
    // left alone and gets no hiding routine.
    if (GameOverAnim && GameOverAnim->object().ActiveInHierarchy()) {
        GameOverAnim->SetBool("show", false);
        StartRoutine(this, qv_Utils::AnimatorUtils::WaitAnimationLenghtForDesactive(GameOverAnim, 0));
    }
    ChangeBackground();
    if (auto planet = qv_Planet::Instance) planet->Reset();
    if (auto spawner = qv_SpawnerManager::Instance) spawner->Spawn();
    // Defenses switched off during the last run come back here, so every run begins with the full
    // set.
    for (const auto& defense : ExtraDefenses)
        if (defense) defense->SetActive(true);
    isPlaying = true;
}

void qv_GameManager::OnGameOver() {
    // Cleared first: from here on the craft ignores input and TryAgain accepts a new run.
    isPlaying = false;
    if (PlayButton) PlayButton->SetActive(false);
    ShowPanel(MainAnim);
    ShowPanel(GameOverAnim);
    if (auto spawner = qv_SpawnerManager::Instance) spawner->HideAll();
    // This sets the score to 0, so it has to be saved by now; qv_Planet::GameOver calls SaveScore
    // before it calls this method.
    if (auto score = qv_ScoreManager::Instance) score->Reset();
}

void qv_GameManager::SwitchAudio() {
    audioOn = !audioOn;
    if (AudioIconImage) AudioIconImage->SetSprite(audioOn ? AudioOnSprite : AudioOffSprite);
    AudioListenerSettings::SetPaused(!audioOn);
    // Stored inverted, 0 for on and 1 for off, to match what LoadSettings reads. Without hub data
    // the switch still takes effect, but this method stores nothing.
    if (auto hubData = Hub()) hubData->SetGameAudio(audioOn ? 0 : 1);
}

void qv_GameManager::Share() {
    // A delay of 0 is still not immediate: the routine also waits for the end of the frame, so
    // that the capture has a drawn picture to read.
    StartRoutine(this, planet_guard::qv_GraskelMobileUtils::TakeScreenShotAndShare(0), "TakeScreenShotAndShare");
}

void qv_GameManager::ExitScene() { Scenes::Load("MainMenu"); }

void qv_GameManager::PlayServiceLogin() {
    for (const auto& button : PlayServiceButtons) {
        if (!button) continue;
        button->SetInteractable(true);
        if (auto icon = SecondImage(*button)) icon->color = button->normalColor;
    }
}

void qv_GameManager::ChangeBackground() {
    if (!BackgroundRender || BackgroundsColors.empty()) return;
    // The draw does not look at the colour now shown, so two runs in a row can get the same one.
    BackgroundRender->color = BackgroundsColors[size_t(RandomInt(0, int(BackgroundsColors.size())))];
}

}  // namespace Varnholt
