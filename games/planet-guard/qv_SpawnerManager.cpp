/*
 * Fills a pool of inactive enemies at start and then reuses them instead of creating more. Spawn
 * starts the loop that places and activates the next pooled enemy, and HideAll ends it. The pool
 * must be filled before the loop runs, or the loop gives up with a warning.
 */
#include "games/planet-guard/qv_SpawnerManager.h"

namespace Varnholt {

using namespace engine;

void qv_SpawnerManager::Describe(TypeBuilder<qv_SpawnerManager>& t) {
    t.Field("TemplatesPoolLenght", &qv_SpawnerManager::TemplatesPoolLenght);
    t.Field("SpawnBetween", &qv_SpawnerManager::SpawnBetween);
    t.Field("SpawnerPositions", &qv_SpawnerManager::SpawnerPositions);
    t.Field("SpawnerTemplates", &qv_SpawnerManager::SpawnerTemplates);
    t.Field("EnemyParent", &qv_SpawnerManager::EnemyParent);
    t.Field("PoolObjects", &qv_SpawnerManager::PoolObjects);
    t.Field("currentPool", &qv_SpawnerManager::currentPool);
    t.Method("Spawn", &qv_SpawnerManager::Spawn);
    t.Method("HideAll", &qv_SpawnerManager::HideAll);
    t.Method("SpawnLoop", &qv_SpawnerManager::SpawnLoop);
}

void qv_SpawnerManager::EngineCreate() { Instance = Ref<qv_SpawnerManager>(this); }

void qv_SpawnerManager::EngineStart() {
    if (SpawnerTemplates.empty()) {
        Log::Warning(LogName() + ": no enemy templates: nothing will fly");
        return;
    }
    for (int i = 0; i < TemplatesPoolLenght; ++i) {
        // The index relies on RandomInt leaving out its upper bound.
        const auto& source = SpawnerTemplates[size_t(RandomInt(0, int(SpawnerTemplates.size())))];
        if (!source) continue;
        Ref<Object> enemy = Instantiate(*source, EnemyParent);
        PoolObjects.push_back(enemy);
        enemy->SetActive(false);
    }
}

void qv_SpawnerManager::Spawn() {
    // Stopping first keeps a second call from running two loops side by side.
    StopRoutine(this, "SpawnLoop");
    StartRoutine(this, SpawnLoop(), "SpawnLoop");
}

void qv_SpawnerManager::HideAll() {
    // The loop goes first, or it could activate enemies again after they were hidden. currentPool
    // is kept, so the next Spawn carries on the round.
    StopRoutine(this, "SpawnLoop");
    for (const auto& enemy : PoolObjects)
        if (enemy) enemy->SetActive(false);
}

Routine qv_SpawnerManager::SpawnLoop() {
    if (SpawnerPositions.empty() || PoolObjects.empty()) {
        Log::Warning(LogName() + ": no spawn strips or no pooled enemies: nothing will fly");
        co_return;
    }
    for (;;) {
        const auto& strip = SpawnerPositions[size_t(RandomInt(0, int(SpawnerPositions.size())))];
        if (strip) {
            const Vec3 p = strip->transform().Position();
            const float w = strip->Size().x;
            const float x = RandomFloat(p.x - w / 2, p.x + w / 2) + float(RandomInt(-5, 5));
            // Null templates are skipped at start, so the pool can be shorter than
            // TemplatesPoolLenght: with 18 enemies for a length of 20, index 18 wraps to 0 here.
            currentPool = currentPool % int(PoolObjects.size());
            if (const auto& enemy = PoolObjects[size_t(currentPool)]) {
                enemy->transform().SetPosition({x, p.y, p.z});
                enemy->SetActive(true);
            }
            currentPool = (currentPool + 1) % std::max(1, TemplatesPoolLenght);
        }
        // Reached for a null strip too, so the endless loop gives up control on each pass.
        co_await WaitSeconds(RandomFloat(SpawnBetween.x, SpawnBetween.y));
    }
}

}  // namespace Varnholt
