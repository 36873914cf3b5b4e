// Builds a level scene's stack: the player block on top, the level's blocks below it
// 3.1 units apart, the base at the bottom, and three star lines dividing the depth into
// thirds. Every frame it lights the star images of the lines the player block passed.
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Kestrune {

class LevelCreator : public engine::Component {
public:
    static constexpr float kBlockStep = 3.1f;
    static constexpr float kPlayerLift = 0.78f;
    static inline engine::Ref<LevelCreator> instance;

    engine::Ref<engine::Object> spawnPos;
    engine::Ref<engine::Object> itemHolder;
    engine::AssetRef<engine::Template> ondrelPlayer;
    engine::AssetRef<engine::Template> baseTemplate;
    engine::AssetRef<engine::Template> starLine;
    std::vector<engine::AssetRef<engine::Template>> blocks;
    std::vector<engine::Color> newColors;

    float startY = 0;
    float endY = 0;
    std::vector<engine::Ref<engine::Object>> starList;
    engine::Ref<engine::Object> playerObj;

    static void Describe(engine::TypeBuilder<LevelCreator>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    void StartSpawn();
    void StarLineSpawn();
};

}  // namespace Kestrune
