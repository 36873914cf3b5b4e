// The run's events and life count, and the track: a pool of platforms along the world z
// axis (platform n at z = 2n), each turned about that axis by a multiple of 45 degrees
// so that its cube lies on one face of an octagon; a spawner that lays the first four
// straight and then every 0.2 s one a face up or down from the last, while at most 21
// are active; and the colour cycle of the one material all the platforms share.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "games/octagon-track/ComponentHelper.h"

namespace Torvanel::Farrowen {

class GameManager : public ComponentHelper {
public:
    static inline const char* kLife = "LIFE";
    static constexpr int kDefaultLife = 3;
    static constexpr int kPoolSize = 31;
    // The spawner waits while more than this many platforms are active.
    static constexpr int kMostActiveBeforeSpawn = 20;
    static constexpr int kStraightPlatforms = 4;
    static constexpr float kPlatformSpacing = 2;
    static constexpr float kFaceAngle = 45;
    static constexpr float kSpawnInterval = 0.2f;
    static constexpr float kFirstColourDelay = 5;
    static constexpr float kColourBlendTime = 3;
    static constexpr float kColourInterval = 10;

    static inline engine::Event<> OnGameStarted;
    static inline engine::Event<> OnGameEnded;

    // ---- scene data ----
    std::vector<engine::Color> colors;  // the first one is the resting colour
    std::shared_ptr<engine::Material> platformMaterial;
    engine::AssetRef<engine::Template> platformTemplate;

    // ---- track state ----
    std::vector<engine::Ref<engine::Object>> listPlatform;  // every platform made, active or not
    int positionCube = 0;  // face of the newest platform (not bounded)
    int spawnCount = 1;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDisable() override;
    void EngineQuit() override;

    // ---- the run ----
    void OnGameStart() { OnGameStarted.Raise(); }
    void OnGameEnd() { OnGameEnded.Raise(); }
    int GetPlayerLife();
    void UseOneLife();
    void SetPlayerLife(int l);
    void ShowAds() {}
    void DOTakeScreenshotWithLumbriskShare() {}
    void HideLumbriskShare() {}

    // ---- the track ----
    // Lays the next platform (number spawnCount, at z = 2 x spawnCount) with face `pos`
    // and starts its slide-in; its turn is left as it is. Null without a template.
    engine::Ref<engine::Object> SpawnPlatform(int pos);
    // The first inactive platform of the pool, activated (the pool grows when all are in use).
    engine::Ref<engine::Object> GetPooledPlatform();
    // 0 or 1 with equal chance.
    int GetRandom();
    int ActivePlatformCount() const;
    // Blends the shared material's colour from `from` to `to` over `time` seconds.
    engine::Routine DoLerp(engine::Color from, engine::Color to, float time);

private:
    engine::Ref<engine::Object> MakePlatform();
    void SetMaterialColor(const engine::Color& c);
    void ResetMaterial();
    engine::Routine Begin();
    engine::Routine Spawner();
    engine::Routine ColorCycle();
};

}  // namespace Torvanel::Farrowen
