// The endless scene's spawner (a child "BlockSpawner" of the camera): builds the
// player block of the selected skin and the starting blocks when the scene starts, and
// puts one pooled block under the stack whenever the camera asks.
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Kestrune {

class BlockSpawner : public engine::Component {
public:
    static inline engine::Ref<BlockSpawner> instance;

    std::vector<engine::Color> newColors;
    std::vector<engine::AssetRef<engine::Template>> ondrelPlayer;
    std::vector<engine::AssetRef<engine::Template>> blocks;
    std::vector<engine::Ref<engine::Object>> spawnPos;
    engine::Ref<engine::Object> startingItems;

    static void Describe(engine::TypeBuilder<BlockSpawner>& t);
    void EngineCreate() override;
    void EngineStart() override { StartSpawn(); }

    void StartSpawn();
    void SpawnBlock();
};

}  // namespace Kestrune
