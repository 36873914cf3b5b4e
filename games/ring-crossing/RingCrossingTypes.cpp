/*
 * Gives the game's components their registered names. RegisterRingCrossingTypes is handed over
 * through kGame as a function pointer, and calls Add once per type on the registry it receives. A
 * component of this game that is to be found by name needs its line here.
 */
#include "games/ring-crossing/RingCrossingTypes.h"

#include "engine/core/Types.h"
#include "games/ring-crossing/BallVessiko.h"
#include "games/ring-crossing/ButtonsVessiko.h"
#include "games/ring-crossing/CircleVessiko.h"
#include "games/ring-crossing/DotToCollectVessiko.h"
#include "games/ring-crossing/EffectsVessiko.h"
#include "games/ring-crossing/GameManagerVessiko.h"
#include "games/ring-crossing/InputTouchVessiko.h"
#include "games/ring-crossing/SoundManagerVessiko.h"

namespace Torvanel::Vessiko {

// The strings are independent of the C++ names, so renaming a class leaves its registered name
// unchanged unless the string is edited too.
void RegisterRingCrossingTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManagerVessiko>("Torvanel.Vessiko.GameManagerVessiko");
    reg.Add<SoundManagerVessiko>("Torvanel.Vessiko.SoundManagerVessiko");
    reg.Add<InputTouchVessiko>("Torvanel.Vessiko.InputTouchVessiko");
    reg.Add<BallVessiko>("Torvanel.Vessiko.BallVessiko");
    reg.Add<CollisionDetectionVessiko>("Torvanel.Vessiko.CollisionDetectionVessiko");
    reg.Add<DotToCollectVessiko>("Torvanel.Vessiko.DotToCollectVessiko");
    reg.Add<CircleVessiko>("Torvanel.Vessiko.CircleVessiko");
    reg.Add<ParticleAutoDestructVessiko>("Torvanel.Vessiko.ParticleAutoDestructVessiko");
    reg.Add<ParticleLogicVessiko>("Torvanel.Vessiko.ParticleLogicVessiko");
    reg.Add<AnimPointTextVessiko>("Torvanel.Vessiko.AnimPointTextVessiko");
    reg.Add<ButtonLeaderboard>("Torvanel.Vessiko.ButtonLeaderboard");
    reg.Add<ButtonLike>("Torvanel.Vessiko.ButtonLike");
}

}  // namespace Torvanel::Vessiko
