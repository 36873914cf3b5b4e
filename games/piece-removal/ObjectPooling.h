// The endless scene's pools: blocks for the spawner and piece-removal effects for the
// input handler. A pooled object is free while it is inactive; callers activate what
// they take, and it returns by being switched off.
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Kestrune {

class ObjectPooling : public engine::Component {
public:
    static inline engine::Ref<ObjectPooling> instance;

    engine::AssetRef<engine::Template> explosionEffect;
    std::vector<engine::AssetRef<engine::Template>> spawnedBlock;
    int count = 2;
    std::vector<engine::Ref<engine::Object>> SpawnedBlock;
    std::vector<engine::Ref<engine::Object>> ExplosionEffect;

    static void Describe(engine::TypeBuilder<ObjectPooling>& t);
    void EngineCreate() override;
    void EngineStart() override;

    // A free block (inactive); the pool grows by one clone of the last template when all
    // are in use. None without templates.
    engine::Ref<engine::Object> GetSpawnedBlock();
    engine::Ref<engine::Object> GetExplosionEffect();

private:
    engine::Ref<engine::Object> MakeInactive(const engine::Template& t);
};

}  // namespace Kestrune
