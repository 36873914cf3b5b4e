// The run of the counter orbit. Two dots of colours A and B circle one thick ring in
// opposite directions, each on the inner or the outer edge of the line; a tap on the
// left half hops dot A across the line, on the right half dot B. Each completed turn of
// dot A brings a wave of obstacles on free slots of the ring: a dot collects those of
// its own colour (3 points each); one of the other colour, or the two dots meeting on
// the same edge, ends the run. A player whose best is 4 or less gets a frozen-time
// tutorial instead of the first wave.
//
// The shared score panel starts the run (DOStart is bound to its out-animation start)
// and shows the records; a game over stores them, pays the wallet and reloads the scene.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "games/counter-orbit/InputTouch.h"
#include "games/counter-orbit/Item.h"

namespace engine {
class CanvasScaler;
class Text;
}  // namespace engine

namespace Torvanel::Kernwick {

class CanvasTuto;
class ObstacleLogic;
class PlayerX;
class SoundManager;

class GameManager : public engine::Component {
public:
    static constexpr int kPointsPerCatch = 3;
    static constexpr int kMaxWave = 10;
    // Best scores up to this one play the tutorial first.
    static constexpr int kTutorialBest = 4;

    bool isPlayingTuto = false;
    engine::Ref<engine::Text> textLastScore, textBestScore;  // the panel's, taken at creation
    int degreeSpace = 20;                                    // degrees between wave slots
    std::vector<Item> listItem;                              // the slots of the wave being built
    std::vector<Item> listItemAlreadyCreated;                // the obstacles on the ring meanwhile
    int COUNT_TURN = 2;                                      // wave size: 2, +1 per turn of dot A
    engine::Color backgroundColor = engine::Color::White();
    engine::Color circleColor = engine::Color::Black();
    engine::Color playerColorA = engine::Color::Green();
    engine::Color playerColorB = engine::Color::Blue();
    float timeAnimItemIn = 0.3f;              // an obstacle's slide-in
    float timeForCompleteCirclePlayer = 8;    // one turn of a dot
    float cameraSize = 5;
    bool activateCameraShake = false;
    int numberOfPlayToShowInterstitial = 5;
    bool isStarted = false;
    bool isGameOver = false;
    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::AssetRef<engine::Template> circleTemplate;
    engine::AssetRef<engine::Template> particle;
    engine::AssetRef<engine::Template> obstacleTemplate;
    int point = 0;
    float radiusBorder = 0;  // the ring's radius, from the camera at the start of a run
    engine::Ref<PlayerX> playerA, playerB;
    engine::Ref<SoundManager> soundManager;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void EngineDumpState(engine::json& fields) const override;

    // ---- the run ----
    // Starts a run (bound to the panel's out-animation start).
    void DOStart();
    void Init();
    void InstantiateCircle();
    void DOPlayerPositionWhenCreateNewGame();
    // One obstacle collected: 3 points.
    void Add1Point();
    // Dot A completed a turn: the next waves are one bigger.
    void Add1Turn();
    // Ends the run; `t1` and `t2` pulse before the camera closes in and the scene reloads.
    void GameOver(engine::Ref<engine::Object> t1, engine::Ref<engine::Object> t2);
    void SetNewGame();
    void DOPositionPlayers();
    void ActivateTouchControllPLayers();
    void DesactivateTouchControllPlayers();
    float waitTimeForObstacle() const;
    void ReportScoreToLeaderboard(int p) { (void)p; }
    void ShowAds() {}

    // ---- waves (GameManagerWaves.cpp) ----
    // One wave on the free slots, then the pair rule over every obstacle on the ring.
    void DOInstantiateObstacle();
    void CreateListItem();
    void CreateItem1(int rot);  // an inside slot
    void CreateItem2(int rot);  // an outside slot
    engine::Ref<ObstacleLogic> SpawnObstacle(KqTYPE type, bool isDown, int rotation);

    // ---- the tutorial (GameManagerTuto.cpp) ----
    void DOInstantiateObstacle_TUTO();
    void TUTO_STEP1();
    engine::Routine _TUTO_STEP1(engine::Ref<ObstacleLogic> ob1, engine::Ref<ObstacleLogic> ob2,
                                engine::Ref<ObstacleLogic> ob3);
    void TUTO_STEP2(TouchDirection td);
    void TUTO_STEP3(TouchDirection td);
    void TUTO_STEP4(TouchDirection td);
    void TUTO_STEP5(TouchDirection td);
    void TUTO_STEP6(TouchDirection td);

private:
    engine::Tween CameraSizeTo(float size, float duration);
    void TakePanelTexts();
    engine::Ref<CanvasTuto> Tuto();
    void CreateItem(bool isDown, int rot, const char* caller);
    // The tutorial's steps 1 and 2: its four obstacles and its routine.
    void PlaceTutorial();
    // A tutorial freeze: time stops and `handler` waits for the tap.
    void Freeze(void (GameManager::*handler)(TouchDirection));
    // A tutorial tap that acts: unsubscribes `handler`, passes the tap to both dots and
    // lets time run again.
    void TutoTap(void (GameManager::*handler)(TouchDirection), TouchDirection td);
    void UnsubscribeTutorial();
};

}  // namespace Torvanel::Kernwick
