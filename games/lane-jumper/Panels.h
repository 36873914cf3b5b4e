// The lane jumper's screens on one overlay canvas: the start panel (title, best, play,
// sound, rate, exit), the in-play layer with one score label per floor, and the
// game-over panel (score, best, restart, home, sound, exit).
#pragma once

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace lane_jumper {

class MainGUI : public engine::Component {
public:
    // Set when it starts; absent once the scene is gone.
    static inline engine::Ref<MainGUI> instance;

    // ---- scene data ----
    engine::Ref<engine::Object> startMenu;  // "StartMenu"
    engine::Ref<engine::Object> gameOver;   // "GameOver"
    engine::Ref<engine::Object> ui;         // "UI"
    // One label per floor, in the order of FloorController's floors.
    engine::Ref<engine::Text> floor1, floor2, floor3, floor4;

    static void Describe(engine::TypeBuilder<MainGUI>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    void Play();
    void Restart();
    void Home();
    void Exit();
    void GameOverUI();
    // Shows 5 x score on the label of floor 0..3 and empties the others.
    void UpdateFloorNumber(int floor);

private:
    // A restart starts its run at the first frame, once every start hook has run.
    bool playPending_ = false;
};

// What the two panels share: the sound button's picture and its switch.
class SoundPanel : public engine::Component {
public:
    engine::Ref<engine::UiImage> SoundImg;
    engine::AssetRef<engine::Sprite> soundON, soundOFF;
    engine::Ref<engine::Text> best;

    // Flips the sound: the listener and effects volumes, the picture, the hub's flag.
    void Audio();

protected:
    void ShowSoundPicture();
    void ShowBest();
};

class StartMenu : public SoundPanel {
public:
    static void Describe(engine::TypeBuilder<StartMenu>& t);
    void EngineStart() override;
    // Opens the app's store page.
    void Rate();
};

class GameOver : public SoundPanel {
public:
    engine::Ref<engine::Text> score;

    static void Describe(engine::TypeBuilder<GameOver>& t);
    void EngineStart() override;
    // Back to the start panel.
    void Home();
};

}  // namespace lane_jumper
