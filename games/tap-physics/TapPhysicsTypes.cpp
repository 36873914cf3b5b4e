/*
 * Ties each component class of the game to the string it is registered under. `kGame` in the
 * header carries this function, so whoever holds the descriptor can fill a registry; a new
 * component needs its own line here to be among them.
 */
#include "games/tap-physics/TapPhysicsTypes.h"

#include "engine/core/Types.h"
#include "games/tap-physics/LevelObjects.h"
#include "games/tap-physics/LevelRun.h"
#include "games/tap-physics/Lessons.h"

namespace tap_physics {

// The game's types go by their plain names: its scenes resolve them first.
void RegisterTapPhysicsTypes(engine::TypeRegistry& reg) {
    reg.Add<CamAnim>("CamAnim");
    reg.Add<Finish>("Finish");
    reg.Add<BaseOpen>("BaseOpen");
    reg.Add<PauseGame>("PauseGame");
    reg.Add<StartPanel>("StartPanel");
    reg.Add<Force>("Force");
    reg.Add<NonGravity>("NonGravity");
    reg.Add<RopeSett>("RopeSett");
    reg.Add<ScaleBox>("ScaleBox");
    reg.Add<AnimSettings>("AnimSettings");
    reg.Add<Badly>("Badly");
    reg.Add<AddReserved>("AddReserved");
    reg.Add<ControlAll>("ControlAll");
    reg.Add<Lessons>("Lessons");
}

}  // namespace tap_physics
