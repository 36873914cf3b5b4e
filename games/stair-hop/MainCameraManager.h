// The orthographic camera: follows the player hop by hop, plays a zoom intro when the
// scene opens, and zooms out so that the chasing spike wall stays in view (back to
// maxZoomIn after a game over).
#pragma once

#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class MainCameraManager : public ComponentHelper {
public:
    float yDecal = -3.5f;
    float maxZoomIn = 15;
    bool canZoom = true;
    bool isGameOver = false;

    float zoomSpeed() const { return 2; }

    static void Describe(engine::TypeBuilder<MainCameraManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineUpdate() override;

    // Moves the camera over one hop to the final position (the start is not used).
    void UpdatePos(const engine::Vec3& start, const engine::Vec3& final);
    // (camera x - wall x) x 2: the size that keeps the wall in view.
    float GetDistance();

private:
    void OnJump() { isGameOver = false; }
    void OnGameOverStarted() { isGameOver = true; }
    void OnAnimationTransitionOutStart();
};

}  // namespace Torvanel::Plimsor
