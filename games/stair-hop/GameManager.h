// The run of the stair-hop game: lays the endless staircase ahead of the player (step n
// at the starting lastPos + n x (3, 2), each a platform or a gap), keeps the run's
// points, the stored lives and diamonds, starts the run on the first touch and announces
// every change through its static events.
#pragma once

#include <vector>

#include "games/stair-hop/ComponentHelper.h"
#include "games/stair-hop/Items.h"

namespace Torvanel::Plimsor {

class PlatformLogic;
class ParallaxSprite;

class GameManager : public ComponentHelper {
public:
    static inline const char* kDiamond = "DIAMOND";
    // Platforms kept active ahead of the player.
    static constexpr int kActivePlatforms = 50;

    // ---- scene data ----
    engine::AssetRef<engine::Template> obstacleRectangleTemplate;
    engine::AssetRef<engine::Template> paralaxSpriteTemplate;
    engine::Vec2 lastPos{0, 0};

    // ---- run state ----
    std::vector<engine::Ref<PlatformLogic>> obstacleRectangleList;
    std::vector<engine::Ref<ParallaxSprite>> paralaxSpriteList;
    Score SCORE;
    Item LIFE{ItemType::LIFE, 3};
    const float smallSpace = 3;
    int countSpawn = 0;
    int diamondSpawnCount = 0;
    bool lastIsBig = false;
    int positionDisplayedBest = -1;
    int positionDisplayedLast = -1;

    static inline engine::Event<> OnGameStart;
    static inline engine::Event<> OnGameOverStarted;
    static inline engine::Event<> OnGameOverEnded;
    static inline engine::Event<int> OnSetPoint;
    static inline engine::Event<int> OnSetDiamond;
    static inline engine::Event<int> OnSetLife;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineQuit() override;

    int AddPoint(int p);
    int GetPoint() const { return SCORE.GetPoint(); }
    int GestBestScore() const { return SCORE.GetBest(); }
    int GestLastScore() const { return SCORE.GetLast(); }
    bool HaveLife() const { return LIFE.GetCount() > 0; }
    int GetLife() const { return LIFE.GetCount(); }
    int AddLife(int n);
    // The stored diamonds; a negative count is repaired to 0 (stored and announced).
    int diamond();
    // Stores, flushes and announces the count (no bound: callers test before spending).
    void diamond(int value);

    void OnStart();
    void DoSpawn();
    engine::Ref<PlatformLogic> GetRectangle();
    engine::Ref<PlatformLogic> CreateRectangle();
    int GetCount() const;
    engine::Ref<ParallaxSprite> GetParallaxSprite();
    engine::Ref<ParallaxSprite> CreateParallax();
    void AddNewParallax();
    void GameOverStart();
    void GameOverEnd();
    void Pause();
    void Resume();

private:
    void OnTouchScreen();
    engine::Routine SceneStart();
};

}  // namespace Torvanel::Plimsor
