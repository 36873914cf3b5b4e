/*
 * Binds the game's component classes to full dotted names in the registry it is given; kGame
 * carries this function, so a new component class gets its name here too.
 */
#include "games/flip-runner/FlipRunnerTypes.h"

#include "engine/core/Types.h"
#include "games/flip-runner/CameraFollowPlayer.h"
#include "games/flip-runner/CanvasBlur.h"
#include "games/flip-runner/GameManager.h"
#include "games/flip-runner/Platform.h"
#include "games/flip-runner/Player.h"

namespace Torvanel::Ombrastel {

void RegisterFlipRunnerTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Torvanel.Ombrastel.GameManager");
    reg.Add<Platform>("Torvanel.Ombrastel.Platform");
    reg.Add<Player>("Torvanel.Ombrastel.Player");
    reg.Add<CameraFollowPlayer>("Torvanel.Ombrastel.CameraFollowPlayer");
    reg.Add<CanvasBlur>("Torvanel.Ombrastel.CanvasBlur");
}

}  // namespace Torvanel::Ombrastel
