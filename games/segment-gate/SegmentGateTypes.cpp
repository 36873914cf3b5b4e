/*
 * Ties the game's six component classes to the full names the registry knows them by. The
 * descriptor kGame carries this function as a pointer, so its user can register them without
 * including their headers.
 */
#include "games/segment-gate/SegmentGateTypes.h"

#include "engine/core/Types.h"
#include "games/segment-gate/Background.h"
#include "games/segment-gate/GameManager.h"
#include "games/segment-gate/InputTouch.h"
#include "games/segment-gate/Obstacle.h"
#include "games/segment-gate/Player.h"

namespace Torvanel::Drumbeck {

void RegisterSegmentGateTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Torvanel.Drumbeck.GameManager");
    reg.Add<Obstacle>("Torvanel.Drumbeck.Obstacle");
    reg.Add<Brick>("Torvanel.Drumbeck.Brick");
    reg.Add<Player>("Torvanel.Drumbeck.Player");
    reg.Add<Background>("Torvanel.Drumbeck.Background");
    reg.Add<InputTouch>("Torvanel.Drumbeck.InputTouch");
}

}  // namespace Torvanel::Drumbeck
