// The block game's screen: the title until the first placement, the live counters, the
// height animation, and the game-over screen with a preview of the active block skin and
// the arrows that change it (the chosen skin applies from the next run).
#pragma once

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "games/block-builder/GameController.h"

namespace Pardavel {

class UIController : public engine::Component {
public:
    engine::Ref<GameController> gameController;
    engine::Ref<engine::Object> title;
    engine::Ref<engine::Text> totalCubes, height, nextLevelHeight, bestTotalCubes, bestHeight;
    // This run's score and height again, on the game-over card (optional).
    engine::Ref<engine::Text> runTotalCubes, runHeight;
    engine::Ref<engine::Object> heightArea;  // with an animator that has the state "ReachNewHeight"
    engine::Ref<engine::Object> gameOverUI;
    engine::Ref<engine::Object> demoCube;     // with a renderer: the skin preview
    engine::Ref<engine::Object> demoCubePos;  // where the preview is shown
    engine::Ref<engine::UiImage> muteButton;
    std::shared_ptr<engine::Sprite> mutedSprite, unmutedSprite;

    static void Describe(engine::TypeBuilder<UIController>& t);

    void SelectNextCubeType();
    void SelectPreviousCubeType();
    // The preview gets the active skin's material.
    void UpdateDemoCube();

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineUpdate() override;

private:
    void OnNewGameEvent(GameEvent e);
    void OnHeightUpdated(int newHeight);
    engine::Routine CRShowGameOverUI(float delay);
};

}  // namespace Pardavel
