/*
 * Registers the stacker's four component classes under their full dotted names; the game's
 * descriptor passes this function on to the engine.
 */
#include "games/block-stacker/BlockStackerTypes.h"

#include "engine/core/Types.h"
#include "games/block-stacker/Brick.h"
#include "games/block-stacker/GameManagerBrick.h"

namespace Torvanel::Sablonne {

void RegisterBlockStackerTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManagerBrick>("Torvanel.Sablonne.GameManagerBrick");
    reg.Add<Brick>("Torvanel.Sablonne.Brick");
    reg.Add<SetAlphaPodium>("Torvanel.Sablonne.SetAlphaPodium");
    reg.Add<SetColorPodium>("Torvanel.Sablonne.SetColorPodium");
}

}  // namespace Torvanel::Sablonne
