/*
 * Hands the registry the component classes of the game, each under a string equal to its class
 * name; kGame holds this function, so a new component type needs its own line here to be
 * registered with the rest.
 */
#include "games/ring-shooter/RingShooterTypes.h"

#include "engine/core/Types.h"
#include "games/ring-shooter/CanvasManagerJx.h"
#include "games/ring-shooter/ColorBaseJx.h"
#include "games/ring-shooter/DotManagerJx.h"
#include "games/ring-shooter/GameManagerJx.h"
#include "games/ring-shooter/InputTouchJx.h"
#include "games/ring-shooter/LevelManagerJx.h"
#include "games/ring-shooter/ParticleExplosionLogicJx.h"

namespace ring_shooter {

void RegisterRingShooterTypes(engine::TypeRegistry& reg) {
    reg.Add<LevelManagerJx>("LevelManagerJx");
    reg.Add<GameManagerJx>("GameManagerJx");
    reg.Add<DotManagerJx>("DotManagerJx");
    reg.Add<InputTouchJx>("InputTouchJx");
    reg.Add<ParticleExplosionLogicJx>("ParticleExplosionLogicJx");
    reg.Add<CanvasManagerJx>("CanvasManagerJx");
    reg.Add<ColorBaseJx>("ColorBaseJx");
    // Both colour logics also name ColorBaseJx, registered just before them.
    reg.Add<ColorBrightLogicJx, ColorBaseJx>("ColorBrightLogicJx");
    reg.Add<ColorDarkLogicJx, ColorBaseJx>("ColorDarkLogicJx");
}

}  // namespace ring_shooter
