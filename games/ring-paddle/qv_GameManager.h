// The run of the ring paddle. A ball starts at the ring's centre and falls; two hold
// buttons turn a paddle around the ring to send it back. Each return scores 3; every
// few returns the ball gets faster; a ball that reaches the death radius ends the run.
//
//   menu --play: "start" on the menu, its idle length, field on, 1 s--> playing
//        --ball out--> game-over panel (wallet paid once, best already stored)
//        --try again: ball and paddle reset, "hide" on the panel, its length, 1 s--> playing
//   the exit button loads "MainMenu" from anywhere; the scene is never reloaded.
//
// The manager finds the ball, the paddle, the colour changer and the try counter by
// type when it starts, so the playing field and the game-over panel are active in the
// scene file and switched off here.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace Dunmerric {

class qv_Ball;
class qv_Control;
class qv_ColorChanger;
class qv_Ad;

class qv_GameManager : public engine::Component {
public:
    // The ball moves and the paddle turns only while set; false when the scene starts.
    static inline bool GameStarted = false;

    static inline const char* GamesPlayedKey = "graskelworks.dunmerric.gamesplayed";
    static inline const char* BestScoreKey = "graskelworks.dunmerric.bestscore";
    static inline const char* AudioEnableKey = "graskelworks.dunmerric.audio";  // declared; nothing reads it

    // ---- scene data ----
    float PlatformSpeed = 75;  // degrees per second
    float BallSpeed = 3.3f;    // units per second, the current one
    int IncreaseBallSpeedEach = 5;
    float IncreaseBallSpeedPerHit = 2;
    engine::Ref<engine::Text> ScoreText, BestScoreMenuText, GamePlayedText, GameOverScoreText, BestScoreText;
    engine::Ref<engine::UiImage> AudioImage;
    engine::AssetRef<engine::Sprite> AudioEnableIcon, AudioDisableIcon;
    engine::Ref<engine::Animator> CircleAnim, MenuAnim, GameOverAnim;
    engine::Ref<engine::Object> GameRoot;
    engine::AssetRef<engine::AudioClip> GameOverSound;

    // ---- run state ----
    int CurrentScore = 0;
    int BounceCount = 0;  // returns since the last speed step
    int BestScore = 0;
    int GamesPlayed = 0;
    bool audioEnable = true;
    float defaultBallSpeed = 3.3f;
    engine::Ref<engine::AudioSource> Source;
    engine::Ref<qv_Ball> m_Ball;
    engine::Ref<qv_Control> m_Platform;
    engine::Ref<qv_ColorChanger> ColorChanger;
    engine::Ref<qv_Ad> Ad;

    static void Describe(engine::TypeBuilder<qv_GameManager>& t);
    void EngineStart() override;
    void EngineDumpState(engine::json& out) const override;

    // Always true; nothing reads it.
    static bool isMobile() { return true; }

    // The menu's play button.
    void StartGame();
    // The game-over panel's button: a new run within the scene.
    void TryAgain();
    // The sound button: flips the sound, the listener volume and the hub's flag.
    void SetAudio();
    // The exit button: back to the hub.
    void ExitScene();
    // Counts a run without starting one (no button calls it).
    void SetPlayTime();
    // One return of the ball: score, record, colour count and speed step.
    void OnBounce();
    // The ball left the ring; acts once per run.
    void OnGameOver();

    engine::Routine StartWait();
    engine::Routine TryAgainWait();

private:
    void CountGame();
    void ShowAudio();
    static engine::Object* PanelOf(const engine::Ref<engine::Animator>& anim);
};

}  // namespace Dunmerric
