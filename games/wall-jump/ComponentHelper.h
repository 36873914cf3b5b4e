// The base of the wall-jump scene components: cached lookups of the scene's managers.
// Each lookup searches the scene when its cache is empty (never filled, or its object
// destroyed) and returns the cache otherwise.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Camera;
}

namespace Torvanel::Pelligrin {

class GameManager;
class PlayerManager;
class SoundManager;
class MainCameraManager;
class ColorManager;

class ComponentHelper : public engine::Component {
public:
    engine::Ref<GameManager> gameManager();
    engine::Ref<PlayerManager> playerManager();
    // The ball's transform for this call, or null without a ball.
    engine::Transform* playerTransform();
    engine::Ref<SoundManager> soundManager();
    engine::Ref<MainCameraManager> mainCameraManager();
    // The main camera and its transform (null without one).
    engine::Ref<engine::Camera> cam();
    engine::Transform* camTransform();
    engine::Ref<ColorManager> colorManager();

private:
    engine::Ref<GameManager> gameManager_;
    engine::Ref<PlayerManager> playerManager_;
    engine::Ref<SoundManager> soundManager_;
    engine::Ref<MainCameraManager> mainCameraManager_;
    engine::Ref<engine::Camera> cam_;
    engine::Ref<ColorManager> colorManager_;
};

}  // namespace Torvanel::Pelligrin
