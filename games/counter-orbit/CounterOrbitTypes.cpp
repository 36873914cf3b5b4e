/*
 * Enters the game's component classes in the engine's type registry, each under a dotted full
 * name. The descriptor `kGame` carries a pointer to this function, so the engine can reach the
 * types without naming them.
 */
#include "games/counter-orbit/CounterOrbitTypes.h"

#include "engine/core/Types.h"
#include "games/counter-orbit/CanvasTuto.h"
#include "games/counter-orbit/Circle.h"
#include "games/counter-orbit/Effects.h"
#include "games/counter-orbit/GameManager.h"
#include "games/counter-orbit/InputTouch.h"
#include "games/counter-orbit/ObstacleLogic.h"
#include "games/counter-orbit/PlayerX.h"
#include "games/counter-orbit/SoundManager.h"

namespace Torvanel::Kernwick {

// A new component of this game needs its own line here. One header may supply several types:
// AutoDestroyParticle and ParticleLogic both come from Effects.h.
void RegisterCounterOrbitTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Torvanel.Kernwick.GameManager");
    reg.Add<SoundManager>("Torvanel.Kernwick.SoundManager");
    reg.Add<InputTouch>("Torvanel.Kernwick.InputTouch");
    reg.Add<PlayerX>("Torvanel.Kernwick.PlayerX");
    reg.Add<CollisionDetection>("Torvanel.Kernwick.CollisionDetection");
    reg.Add<ObstacleLogic>("Torvanel.Kernwick.ObstacleLogic");
    reg.Add<Circle>("Torvanel.Kernwick.Circle");
    reg.Add<CanvasTuto>("Torvanel.Kernwick.CanvasTuto");
    reg.Add<AutoDestroyParticle>("Torvanel.Kernwick.AutoDestroyParticle");
    reg.Add<ParticleLogic>("Torvanel.Kernwick.ParticleLogic");
}

}  // namespace Torvanel::Kernwick
