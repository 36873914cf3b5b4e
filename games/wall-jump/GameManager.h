// The run of the wall jump: the title's start and exit buttons, the run's points (8 a
// wall touch), the records and the wallet at game over, and the two obstacle pools
// (bars and squares, children of this object) with the routine that places obstacles
// ahead of the ball. A run starts once per scene load; the scene is reloaded after it.
#pragma once

#include <vector>

#include "engine/ui/UI.h"
#include "games/wall-jump/ComponentHelper.h"

namespace Torvanel::Pelligrin {

class GameManager : public ComponentHelper {
public:
    static constexpr int kPoolSize = 20;
    // Obstacles kept active at most (placing resumes once the count is back to this - 1).
    static constexpr int kMaxActive = 11;
    static constexpr int kPointsPerWall = 8;

    static inline engine::Event<> OnGameStarted;
    static inline engine::Event<> OnGameEnded;

    // ---- scene data ----
    engine::AssetRef<engine::Template> popUpContinueTemplate;  // kept for scene data; no code opens it
    engine::AssetRef<engine::Template> obstacleRectangleTemplate;
    engine::AssetRef<engine::Template> obstacleCarreTemplate;
    engine::AssetRef<engine::Template> particleExplosionStart;
    engine::AssetRef<engine::Template> particleExplosionWallLeftTemplate;
    engine::AssetRef<engine::Template> particleExplosionWallRightTemplate;
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::Text> bestScoreText;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> buttonStart;
    engine::Ref<engine::Button> buttonExit;

    // ---- run state ----
    std::vector<engine::Ref<engine::Object>> obstacleRectangleTemplateList;
    std::vector<engine::Ref<engine::Object>> obstacleCarreTemplateList;
    int point = 0;
    int life = 0;
    int countSpawn = 0;
    // Set when the run starts; only the scene reload clears it.
    bool runStarted = false;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineStart() override;

    void OnStart();
    void ActivateButtonStart();
    void ExitScene();
    void Add1Point();
    void GameOver();
    int GetPoint() const { return point; }
    int GetLife() const;
    void SetLife(int tot);

    void SpawnParticleStart();
    void SpawnParticleWallLeft(const engine::Vec3& v);
    void SpawnParticleWallRight(const engine::Vec3& v);
    void ReportScoreToLeaderboard(int score) { (void)score; }
    void ShowAds() {}

    // ---- pools ----
    engine::Ref<engine::Object> GetRectangle();
    engine::Ref<engine::Object> GetCarre();
    int GetCount() const;
    engine::Ref<engine::Object> _CreateListRectangle();
    engine::Ref<engine::Object> _CreateListCarre();
    void CreateListRectangle(int i);
    void CreateListCarre(int i);
    void DespawnAll();
    engine::Routine Spawner();

private:
    engine::Ref<engine::Object> CreateInto(const engine::AssetRef<engine::Template>& from,
                                           std::vector<engine::Ref<engine::Object>>& pool);
    static engine::Ref<engine::Object> FirstFree(std::vector<engine::Ref<engine::Object>>& pool);
    void SpawnParticle(const engine::AssetRef<engine::Template>& from, const engine::Vec3& at, const engine::Quat& rotation);
    void ShowBest();
};

}  // namespace Torvanel::Pelligrin
