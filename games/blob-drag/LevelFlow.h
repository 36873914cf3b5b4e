// The level flow of the blob drag: the intro over a white screen, the stars, the finish
// that shows once every star is taken and leads to the next level, the fall zones that
// put the blob back at its start, the death zones that reload the level, and the exit.
//
// Fades count frames (alpha steps of 0.05), so they are tuned for the default 60 frames
// a second. Every sound plays only while the hub's sound switch ("GameAudio") reads 0.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/ContactListener2D.h"

namespace Quillane {

// The level intro: the number fades in over the white screen, stays about two seconds,
// fades out, and then the white screen plays "WhiteBackground" to uncover the level.
class Screensaver : public engine::Component {
public:
    engine::Ref<engine::Object> WhiteBackground;  // Animation with "WhiteBackground", AudioSource
    engine::Ref<engine::Object> NumberLevel1;     // this level's number (Text, alpha 0 at start)
    int a = 0;    // 0 fading in, 1 fading out
    float b = 0;  // intro clock (0.1 a second)
    int c = 0;    // 1 once the white screen has been started

    static void Describe(engine::TypeBuilder<Screensaver>& t);
    void EngineUpdate() override;
};

// A star: taken (its circle collider switched off) when the blob touches it.
class ActivatingStars : public engine::Component, public engine::ContactListener2D {
public:
    static void Describe(engine::TypeBuilder<ActivatingStars>& t);
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

// Counts the level's stars, one a frame in list order, and shows the finish once the
// count has reached the last one. A missing entry stops the count.
class ActivationOfTheFinish : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> star;
    engine::Ref<engine::Object> finish;  // inactive until every star is taken
    int i = 0;                           // stars counted
    int c = 1;                           // 1 while counting

    static void Describe(engine::TypeBuilder<ActivationOfTheFinish>& t);
    void EngineUpdate() override;
};

// The finish: touched by the blob it fades the level to white, shows the next level's
// number, pays LevelNumber x 3 into the wallet and loads LevelName.
class FinishQuillane : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<engine::Object> PointerGreen;           // SpriteRenderer shown on touch, AudioSource
    engine::Ref<engine::Object> WhiteBackgroundFinish;  // SpriteRenderer, Animation, AudioSource
    engine::Ref<engine::Object> FallPlayer;             // the fall zone, switched off on touch
    engine::Ref<engine::Object> NumberNextLevel;        // Text and an Animator with "NumberLevel"
    std::string LevelName;                              // the scene loaded at the end
    int LevelNumber = 0;                                // this level's number
    int a = 0;
    float b = 0;
    int setPoint = 0;  // the wallet as written at the end

    static void Describe(engine::TypeBuilder<FinishQuillane>& t);
    void EngineUpdate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

    bool Touched() const { return touched_; }
    bool Paid() const { return paid_; }

private:
    bool touched_ = false;  // the first touch starts the end; later ones change nothing
    bool paid_ = false;     // paid and the next level asked for, once
};

// A fall zone: the blob goes back to its start, shrunk to nothing, and regrows there
// (0.01 a frame to 0.19) with its drag switched off until it is whole again.
class FallPlayer : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<engine::Object> player;              // the blob
    engine::Ref<engine::Object> StartingPositions;   // the start point
    engine::Ref<engine::Object> PlayerController;    // the object carrying the blob's controller
    engine::Vec3 SetVec{0.01f, 0.01f, 0};            // regrow step
    int a = 0;                                       // 1 while regrowing

    static void Describe(engine::TypeBuilder<FallPlayer>& t);
    void EngineUpdate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;

private:
    void SwitchController(bool on);
};

// A death zone: the level fades to white and is loaded again.
class PlayerFall : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<engine::Object> WhiteBackgorundRestart;  // SpriteRenderer, Animation (default clip), AudioSource

    static void Describe(engine::TypeBuilder<PlayerFall>& t);
    void EngineUpdate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

// The game's own exit button: back to the hub.
class ExitScene : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ExitScene>& t);
    void Exit();
};

// Plays the object's AudioSource when the hub's sound switch is on.
void PlaySound(const engine::Ref<engine::Object>& holder);
// The alpha of a sprite's or a text's colour (0 when the object has neither).
float SpriteAlpha(const engine::Ref<engine::Object>& holder);

}  // namespace Quillane
