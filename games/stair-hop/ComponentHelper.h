// The base of the stair-hop scene components: cached lookups of the scene's managers.
// Each lookup searches the scene when its cache is empty (never filled, or its object
// destroyed) and returns the cache otherwise.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Camera;
}

namespace Torvanel::Plimsor {

class GameManager;
class PlayerManager;
class SoundManager;
class MainCameraManager;
class ColorManager;
class ContinuousMove;
class CanvasManager;

class ComponentHelper : public engine::Component {
public:
    engine::Ref<GameManager> gameManager();
    engine::Ref<PlayerManager> playerManager();
    // The player's transform for this call, or null without a player.
    engine::Transform* playerTransform();
    engine::Ref<SoundManager> soundManager();
    // The main camera.
    engine::Ref<engine::Camera> cam();
    engine::Ref<MainCameraManager> mainCameraManager();
    engine::Transform* camTransform();
    engine::Ref<ColorManager> colorManager();
    engine::Ref<ContinuousMove> continuousMove();
    engine::Ref<CanvasManager> canvasManager();

private:
    engine::Ref<GameManager> gameManager_;
    engine::Ref<PlayerManager> playerManager_;
    engine::Ref<SoundManager> soundManager_;
    engine::Ref<engine::Camera> cam_;
    engine::Ref<MainCameraManager> mainCameraManager_;
    engine::Ref<ColorManager> colorManager_;
    engine::Ref<ContinuousMove> continuousMove_;
    engine::Ref<CanvasManager> canvasManager_;
};

}  // namespace Torvanel::Plimsor
