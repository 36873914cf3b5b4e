/*
 * Hides the replay button at scene start unless the manager reports a stored video.
 */
#include "games/dot-tail/ButtonReplay.h"

#include "games/dot-tail/GameManagerTrellow.h"

namespace dot_tail {

using namespace engine;

void ButtonReplay::EngineCreate() {
    auto gm = FindObjectOfType<GameManagerTrellow>(true);
    if (!gm || !gm->haveVideo()) object().SetActive(false);
}

}  // namespace dot_tail
