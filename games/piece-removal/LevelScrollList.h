// The level select: one button per level with its lock, number and stars, the count of
// unlocked levels and the game points. A button of an unlocked level starts its scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/piece-removal/ListItems.h"

namespace Kestrune {

class LevelScrollList : public engine::Component {
public:
    static inline engine::Ref<LevelScrollList> instance;

    engine::Ref<engine::Text> points;
    engine::Ref<engine::Text> levelSolved;
    engine::Ref<engine::Button> homeBtn;
    std::string homeScene;
    engine::AssetRef<engine::Template> refButton;
    engine::Ref<engine::Object> scrollPanel;
    std::vector<LevelItems> levels;

    static void Describe(engine::TypeBuilder<LevelScrollList>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    void LevelSolved();
    void HomeButton();
};

}  // namespace Kestrune
