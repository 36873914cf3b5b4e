/*
 * Registers the game's five component types with the engine's type registry, each under a name
 * string. The strings are plain text, so renaming a class leaves its registered name as it is
 * until edited here.
 */
#include "games/ring-paddle/RingPaddleTypes.h"

#include "engine/core/Types.h"
#include "games/ring-paddle/qv_Ad.h"
#include "games/ring-paddle/qv_Ball.h"
#include "games/ring-paddle/qv_ColorChanger.h"
#include "games/ring-paddle/qv_Control.h"
#include "games/ring-paddle/qv_GameManager.h"

namespace Dunmerric {

// Every component type of the game, under its qualified name.
void RegisterRingPaddleTypes(engine::TypeRegistry& reg) {
    reg.Add<qv_GameManager>("Dunmerric.qv_GameManager");
    reg.Add<qv_Ball>("Dunmerric.qv_Ball");
    reg.Add<qv_Control>("Dunmerric.qv_Control");
    reg.Add<qv_ColorChanger>("Dunmerric.qv_ColorChanger");
    reg.Add<qv_Ad>("Dunmerric.qv_Ad");
}

}  // namespace Dunmerric
