// The tunnel's run: the player turns the walls (and the obstacles, which ride on them)
// about the world z axis to bring a gap of each incoming obstacle onto the ball, which
// never moves. Every obstacle that gets past scores a point; the speed is
// scrollSpeed + point^1.2 / 10 and the wait between obstacles
// max(maxWait - point / 10, maxWait / 3). A hit ends the run: the wallet and the records
// get point x 15 (the in-run score shows point x 10), the ball goes, and a second later
// the menu fades back in.
//
// Controls, every frame of a run: each touch in order (the last one wins) turns the
// tunnel, +1 on the left half or the middle column, -1 on the right half, and a touch
// that ends stops it; the left and right arrows press +1 and -1, and releasing either
// stops. The turn itself is applied per physics step, rotateSpeed degrees a second.
//
// One obstacle routine runs at a time: it is stopped at the game over and again before a
// new run starts its own, so a routine left waiting from the last run never spawns
// beside the new one.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"

namespace Torvanel::Grindlow {

class CanvasManager;

class GameManager : public engine::Component {
public:
    static inline const char* kLastScoreKey = "GrindlowLAST_SCORE";
    static inline const char* kBestScoreKey = "GrindlowBEST_SCORE";
    // Records and the wallet get the points times this; the in-run text times 10.
    static constexpr int kStoredScale = 15;
    static constexpr float kMenuFadeTime = 1;
    static constexpr float kMenuBackDelay = 1;
    static constexpr float kHintInDelay = 1;
    static constexpr float kHintOutDelay = 5;
    static constexpr float kHintFadeTime = 1;

    // ---- scene data (in the order of the editor) ----
    engine::AssetRef<engine::Template> obstacleParentTemplate;
    std::shared_ptr<engine::AudioClip> pointSound;
    std::vector<std::shared_ptr<engine::AudioClip>> musics;
    engine::Ref<engine::AudioSource> audioSource;  // the object's own, taken at creation
    engine::Ref<engine::Object> player;            // the ball; its name holds "Player"
    bool isGameOver = true;                        // no run is under way
    int _point = 0;                                // obstacles passed in this run
    bool doRotate = false;
    int direction = 1;
    float rotateSpeed = 200;                       // degrees a second
    engine::Ref<engine::Object> wallParent;        // turned about the world z axis
    engine::Ref<engine::Object> spawnPoint;        // the obstacles' parent (a child of wallParent)
    std::shared_ptr<engine::Material> wallMaterial;  // its main texture scrolls
    float obstacleSpeedMultiplicator = 2;
    float scrollSpeed = 0.5f;
    int maxObstacles = 5;
    float maxWaitBetwwenObstacles = 2;
    engine::Vec3 gravity{0, -30, 0};
    engine::Ref<CanvasManager> _canvasManager;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;

    // The run's points. Setting them shows them and plays the point sound while a run is on.
    int point() const { return _point; }
    void SetPoint(int value);
    // The speed of this run: scrollSpeed + point^1.2 / 10.
    float _scrollSpeed() const;
    // The wait after each new obstacle: max(maxWait - point / 10, maxWait / 3).
    float WaitBetweenObstacles() const;
    // A run's points on the records' and the wallet's scale (held at the int range).
    static int StoredScore(int points);

    void StartGame();
    // Ends the run; further calls until the next start do nothing.
    void GameOver();
    void SetScores();
    void PlayRandomMusic();
    void StopMusic();
    void TurnLeft();
    void TurnRight();
    void StopRotate();
    // Holds the ball inside the tunnel: x and y each in [-4.5, 4.5].
    void CheckPlayerPosition();
    void ShowAds() {}

    engine::Routine DoLerpAlphaCanvasGroup(float from, float to, float time);
    engine::Routine DoLerpAlphaTextTuto(float from, float to, float time, float wait);

    bool ObstacleRoutineRunning() const { return engine::IsRoutineRunning(obstacleRoutine_); }

private:
    engine::Ref<CanvasManager> canvas();
    void ReadInput();
    void FadeMenu(float from, float to);
    engine::Routine ObstacleRoutine();
    engine::Routine BackToMenu();

    engine::RoutineHandle obstacleRoutine_;
    engine::RoutineHandle menuFade_;
    engine::RoutineHandle hintIn_, hintOut_;
    engine::RoutineHandle backToMenu_;
    bool warnedNoMusic_ = false;
};

}  // namespace Torvanel::Grindlow
