// The camera: places the two walls at creation (at -0.85 w and +0.85 w, w = constantWidth,
// or half the smaller visible extent when useContantWidth is off) and follows the ball's
// height while a run is on.
#pragma once

#include "games/wall-jump/ComponentHelper.h"

namespace Torvanel::Pelligrin {

class MainCameraManager : public ComponentHelper {
public:
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> left;
    engine::Ref<engine::Object> right;
    bool stopFollow = false;
    bool useContantWidth = true;
    float constantWidth = 7;

    static void Describe(engine::TypeBuilder<MainCameraManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;

    // The half-width the walls are placed by.
    float WallHalfWidth();
    void PlaceWalls();
    // Unless stopped: the camera to (its own x, the ball's y, its own z).
    void UpdatePos();
    void OnStarted() { stopFollow = false; }
    void OnFinished() { stopFollow = true; }
};

}  // namespace Torvanel::Pelligrin
