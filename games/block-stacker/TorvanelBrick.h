// The base of the stacker's manager: the scene's manager, panel and effect source,
// looked up by type.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class AudioSource;
}
namespace Torvanel::UI {
class UIController;
}

namespace Torvanel::Sablonne {

class GameManagerBrick;

class TorvanelBrick : public engine::Component {
public:
    // The scene's manager, found on first use and kept.
    engine::Ref<GameManagerBrick> gameManager();
    // The scene's score panel, looked up again on every read.
    engine::Ref<Torvanel::UI::UIController> uiController();
    // The first sound source of the scene, found on first use and kept: every effect of
    // the game plays on it and its pitch carries the perfect chain.
    engine::Ref<engine::AudioSource> audioSource();

protected:
    engine::Ref<GameManagerBrick> _gameManager;
    engine::Ref<Torvanel::UI::UIController> _uiController;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Torvanel::Sablonne
