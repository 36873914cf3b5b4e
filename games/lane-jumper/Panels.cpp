/*
 * Connects the buttons and labels to the run and to the hub's sound setting. MainGUI switches the
 * panels and passes play, restart and home on to GameManagerBrastow. After a restart it hides the
 * start panel and begins the run from its first update. The two panels share the sound switch of
 * SoundPanel, whose current value lives in the static isSound, so it survives a scene reload.
 */
#include "games/lane-jumper/Panels.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/services/Url.h"
#include "engine/ui/UI.h"
#include "games/lane-jumper/GameManagerBrastow.h"
#include "games/lane-jumper/SoundManagerBrastow.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"

namespace lane_jumper {

using namespace engine;

namespace {
void Show(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- MainGUI

void MainGUI::Describe(TypeBuilder<MainGUI>& t) {
    t.Field("StartMenu", &MainGUI::startMenu).Required();
    t.Field("GameOver", &MainGUI::gameOver).Required();
    t.Field("UI", &MainGUI::ui).Required();
    t.Field("floor1", &MainGUI::floor1).Required();
    t.Field("floor2", &MainGUI::floor2).Required();
    t.Field("floor3", &MainGUI::floor3).Required();
    t.Field("floor4", &MainGUI::floor4).Required();
    t.Method("Play", &MainGUI::Play);
    t.Method("Restart", &MainGUI::Restart);
    t.Method("Home", &MainGUI::Home);
    t.Method("Exit", &MainGUI::Exit);
    t.Method("GameOverUI", &MainGUI::GameOverUI);
    t.Method("UpdateFloorNumber", &MainGUI::UpdateFloorNumber);
}

void MainGUI::EngineCreate() {
    Show(startMenu, true);
    Show(ui, true);
    Show(gameOver, false);
}

void MainGUI::EngineStart() {
    instance = Ref<MainGUI>(this);
    // No label has index -1, so this empties all four.
    UpdateFloorNumber(-1);
    if (GlobalValueBrastow::isRestart) {
        Show(startMenu, false);
        // Calling Play right here could come before the manager's own start hook, which sets the
        // state back to Menu and would leave a running crossing in the wrong state.
        playPending_ = true;
    }
}

void MainGUI::EngineUpdate() {
    if (!playPending_) return;
    playPending_ = false;
    if (auto gm = GameManagerBrastow::instance) gm->Play();
}

void MainGUI::Play() {
    // Drops a start still waiting from a restart, so the press doesn't lead to a second call in
    // the next update.
    playPending_ = false;
    Show(startMenu, false);
    if (auto gm = GameManagerBrastow::instance) gm->Play();
}

void MainGUI::UpdateFloorNumber(int floor) {
    const Ref<Text> labels[] = {floor1, floor2, floor3, floor4};
    // For floor 2 at score 3, floor3 shows "15" and the other three are emptied.
    for (int i = 0; i < 4; ++i)
        if (labels[i]) labels[i]->SetText(i == floor ? std::to_string(GameManagerBrastow::Points()) : std::string());
}

void MainGUI::GameOverUI() { Show(gameOver, true); }

void MainGUI::Restart() {
    if (auto gm = GameManagerBrastow::instance) gm->Restart(true);
}

void MainGUI::Home() {
    if (auto gm = GameManagerBrastow::instance) gm->Restart(false);
}

void MainGUI::Exit() {
    // The next entry from the hub opens on the start panel, whatever the last run did.
    GlobalValueBrastow::isRestart = false;
    Scenes::Load("MainMenu");
}

// ---------------------------------------------------------------- the panels

void SoundPanel::ShowSoundPicture() {
    if (SoundImg) SoundImg->SetSprite(GlobalValueBrastow::isSound ? soundON : soundOFF);
}

void SoundPanel::ShowBest() {
    if (best) best->SetText("BEST: " + std::to_string(GameManagerBrastow::Best()));
}

void SoundPanel::Audio() {
    GlobalValueBrastow::isSound = !GlobalValueBrastow::isSound;
    auto data = hub::Singleton<hub::GameData>::Instance();
    if (GlobalValueBrastow::isSound) {
        // The volumes come up before the click is played, otherwise it would be silent.
        AudioListenerSettings::SetVolume(1);
        // The effects were muted at creation when the sound was off: they come back too.
        SoundManagerBrastow::SetSoundVolume(1);
        ShowSoundPicture();
        SoundManagerBrastow::PlaySfx("Click");
        // The hub's flag runs the other way round from isSound: 0 means sound on, 1 means off.
        // StartMenu::EngineStart reads it the same way.
        if (data) data->SetGameAudio(0);
    } else {
        AudioListenerSettings::SetVolume(0);
        SoundManagerBrastow::SetSoundVolume(0);
        ShowSoundPicture();
        if (data) data->SetGameAudio(1);
    }
}

// A template because the builder is tied to the concrete panel type; the members named through T
// are the ones inherited from SoundPanel.
template <class T>
static void DescribeSoundPanel(TypeBuilder<T>& t) {
    t.Field("SoundImg", &T::SoundImg).Required();
    t.Field("soundON", &T::soundON).Required();
    t.Field("soundOFF", &T::soundOFF).Required();
    t.Field("best", &T::best).Required();
    t.Method("Audio", &T::Audio);
}

void StartMenu::Describe(TypeBuilder<StartMenu>& t) {
    DescribeSoundPanel(t);
    t.Method("Rate", &StartMenu::Rate);
}

void StartMenu::EngineStart() {
    ShowBest();
    auto data = hub::Singleton<hub::GameData>::Instance();
    // The hub's stored flag overrides whatever isSound held before; without hub data the sound
    // counts as on.
    GlobalValueBrastow::isSound = !data || data->GetGameAudio() == 0;
    ShowSoundPicture();
}

void StartMenu::Rate() { Url::Open(hub::CommonData::RateUrl); }

void GameOver::Describe(TypeBuilder<GameOver>& t) {
    DescribeSoundPanel(t);
    t.Field("score", &GameOver::score).Required();
    t.Method("Home", &GameOver::Home);
}

// Takes isSound as it stands, without asking the hub again; the start panel has already loaded it
// and Audio keeps both in step.
void GameOver::EngineStart() {
    if (score) score->SetText(std::to_string(GameManagerBrastow::Points()));
    ShowBest();
    ShowSoundPicture();
}

void GameOver::Home() {
    // Cleared here too, so the next start shows the start panel even if there is no MainGUI to
    // pass the call on.
    GlobalValueBrastow::isRestart = false;
    if (auto gui = MainGUI::instance) gui->Home();
}

}  // namespace lane_jumper
