// The enemy pool and the spawn loop: a fixed number of enemies made once, then sent in
// round robin from a random point of a random spawn strip, every 0.2 to 0.5 s. An enemy
// still flying when its turn comes again starts over from the new place.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

namespace Varnholt {

class qv_SpawnerManager : public engine::Component {
public:
    static inline engine::Ref<qv_SpawnerManager> Instance;

    int TemplatesPoolLenght = 20;
    engine::Vec2 SpawnBetween{0.2f, 0.5f};  // least and greatest wait, seconds
    // Strips outside any canvas: world positions and sizes in world units.
    std::vector<engine::Ref<engine::RectTransform>> SpawnerPositions;
    std::vector<engine::AssetRef<engine::Template>> SpawnerTemplates;
    engine::Ref<engine::Object> EnemyParent;
    std::vector<engine::Ref<engine::Object>> PoolObjects;
    int currentPool = 0;

    static void Describe(engine::TypeBuilder<qv_SpawnerManager>& t);
    void EngineCreate() override;
    void EngineStart() override;

    void Spawn();
    // Stops the loop and puts every pooled enemy away.
    void HideAll();
    engine::Routine SpawnLoop();
};

}  // namespace Varnholt
