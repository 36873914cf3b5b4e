/*
 * Fills the engine's type registry with the game's five component classes, each under a fixed text
 * name. The header hands this function to kGame, so a holder of that descriptor can register the
 * classes without naming them.
 */
#include "games/form-switch/FormSwitchTypes.h"

#include "engine/core/Types.h"
#include "games/form-switch/CubeElement.h"
#include "games/form-switch/GameManager.h"
#include "games/form-switch/InputTouch.h"
#include "games/form-switch/Player.h"
#include "games/form-switch/ShapeElement.h"

namespace Torvanel::Cantreth {

void RegisterFormSwitchTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Torvanel.Cantreth.GameManager");
    reg.Add<CubeElement>("Torvanel.Cantreth.CubeElement");
    reg.Add<ShapeElement>("Torvanel.Cantreth.ShapeElement");
    reg.Add<Player>("Torvanel.Cantreth.Player");
    reg.Add<InputTouch>("Torvanel.Cantreth.InputTouch");
}

}  // namespace Torvanel::Cantreth
