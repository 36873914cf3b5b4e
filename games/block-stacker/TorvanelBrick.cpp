/*
 * Resolves the scene's shared objects on demand. The manager and the sound source are searched for
 * once and kept while the reference holds; the panel is resolved anew on each call, from
 * UIController::self first and by a search only without it.
 */
#include "games/block-stacker/TorvanelBrick.h"

#include "engine/audio/AudioSource.h"
#include "games/block-stacker/GameManagerBrick.h"
#include "shared/UIController.h"

namespace Torvanel::Sablonne {

using namespace engine;
using Torvanel::UI::UIController;

Ref<GameManagerBrick> TorvanelBrick::gameManager() {
    if (!_gameManager) _gameManager = FindObjectOfType<GameManagerBrick>();
    return _gameManager;
}

Ref<UIController> TorvanelBrick::uiController() {
    _uiController = UIController::self ? UIController::self : FindObjectOfType<UIController>();
    return _uiController;
}

Ref<AudioSource> TorvanelBrick::audioSource() {
    if (!_audioSource) _audioSource = FindObjectOfType<AudioSource>();
    return _audioSource;
}

}  // namespace Torvanel::Sablonne
