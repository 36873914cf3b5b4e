#include "games/turning-path/TurningPathTypes.h"

#include "engine/core/Types.h"
#include "games/turning-path/GameController.h"

namespace Ostrevane {

void RegisterTurningPathTypes(engine::TypeRegistry& reg) {
    // The game has no component types of its own: it is a plain object that the
    // framework's UpdateController builds when the scene "GameOstrevane" starts.
    GameControllerFace::SetHandlers({&GameController::OnOver, &GameController::OnButtonDown,
                                     &GameController::OnButtonUp, &GameController::OnClick});
    GameControllerFace::SetConstructor([] { GameController::New(); });
}

}  // namespace Ostrevane
