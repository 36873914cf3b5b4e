// The base of the octagon track's scene components: cached lookups of the scene's game
// manager, ball, canvas and sound manager. Each lookup searches the scene when its cache
// is empty (never filled, or its object destroyed) and returns the cache otherwise.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Farrowen {

class GameManager;
class Player;
class CanvasManager;
class SoundManager;

class ComponentHelper : public engine::Component {
public:
    engine::Ref<GameManager> gameManager();
    engine::Ref<Player> player();
    engine::Ref<CanvasManager> canvasManager();
    engine::Ref<SoundManager> soundManager();

private:
    engine::Ref<GameManager> gameManager_;
    engine::Ref<Player> player_;
    engine::Ref<CanvasManager> canvasManager_;
    engine::Ref<SoundManager> soundManager_;
};

}  // namespace Torvanel::Farrowen
