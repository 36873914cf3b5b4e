// The run of the flip runner. A cube runs right through an endless row of platforms,
// each a ceiling and a floor block with sometimes a middle block; every press flips its
// vertical travel, and running into the side of a block ends the run. The score grows by
// 8 at every tick. The shared score panel's play button starts the run (the manager adds
// OnClickedStart to the panel's out-animation start itself); a game over stores the
// records, pays the wallet, sends the platforms off and reloads the scene.
//
// Platforms are children of the manager's object, placed by SpawnPlatform: the first 45
// one per frame with their intro, later ones one at a time as the runner leaves a passed
// platform far enough behind, which is then switched off and reused at the front.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "games/flip-runner/KqColor.h"
#include "games/flip-runner/PlatformPositions.h"

namespace Torvanel::Ombrastel {

class CameraFollowPlayer;
class Platform;
class Player;

class GameManager : public engine::Component {
public:
    // ---- scene data ----
    std::vector<KqColor> colors;  // the platforms' colour pairs, by score
    bool randomizeColors = true;  // shuffled at creation
    int changeColorEachXPoints = 5;
    engine::AssetRef<engine::Template> platformTemplate;
    engine::Ref<Player> player;
    engine::Ref<CameraFollowPlayer> cameraFollowPlayer;
    engine::AssetRef<engine::AudioClip> ExplosionGameOver;
    float timeToAddPoint = 1;  // seconds between score ticks

    // ---- run state ----
    std::vector<engine::Ref<Platform>> platforms;  // every platform made, on or waiting for reuse
    bool gameStarted = false;
    engine::Ref<Platform> lastPlatform;
    // true: the runner travels down toward the floor; false: up toward the ceiling.
    bool gravityUp = false;
    int count = 0;  // platforms placed so far: the index of the next one
    engine::Ref<engine::AudioSource> audioSource;  // the music's source
    int point = 0;

    // The pair used when the scene gives none.
    static KqColor DefaultColors();

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void EngineDumpState(engine::json& fields) const override;

    // The colour pair for the current score.
    KqColor GetColor() const;
    bool GameIsStarted() const { return gameStarted; }
    bool IsGameOver() const { return over_; }
    // The score tick.
    void Add1Point();
    // Places the first platforms (added to the panel's out-animation start).
    void OnClickedStart();
    void OnUIAnimOutStarted();
    engine::Routine SpawnPlatformStart();
    // Starts the run once; called by every platform whose intro ends far enough away.
    void StartTheGame();
    // Ends the run; called by the runner.
    void GameOver();

    engine::Ref<Platform> SpawnPlatform();
    engine::Ref<Platform> SpawnPlatform(int i, bool withRoutine);
    // The heights of the platform placed `num`-th: flat for the first 50, then the walk.
    PlatformPositions GetRandomPosition(int num) const;

    void ShowAds() {}
    void ReportScoreToLeaderboard(int p) { (void)p; }

private:
    void PlatformLeft(int num, int numMax);

    bool over_ = false;
};

}  // namespace Torvanel::Ombrastel
