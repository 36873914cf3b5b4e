/*
 * Registers the game's component types under the names given here.
 */
#include "games/colour-floor/ColourFloorTypes.h"

#include "engine/core/Types.h"
#include "games/colour-floor/DBase.h"
#include "games/colour-floor/Floor.h"
#include "games/colour-floor/GameManager.h"
#include "games/colour-floor/InputTouch.h"

namespace Torvanel::Mirrowel {

void RegisterColourFloorTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Torvanel.Mirrowel.GameManager");
    reg.Add<Floor>("Torvanel.Mirrowel.Floor");
    reg.Add<DBase>("Torvanel.Mirrowel.DBase");
    // The second type argument is the base: tile and dot both derive from DBase, which describes
    // the color field they share.
    reg.Add<FloorElement, DBase>("Torvanel.Mirrowel.FloorElement");
    reg.Add<Dot, DBase>("Torvanel.Mirrowel.Dot");
    reg.Add<InputTouch>("Torvanel.Mirrowel.InputTouch");
}

}  // namespace Torvanel::Mirrowel
