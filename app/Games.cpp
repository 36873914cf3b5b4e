/*
 * Gathers the descriptors of the hub, the shared code, the framework and the games into one
 * ordered list and passes them to the engine's type registry. Subsystems owns that list and
 * RegisterGames walks it from front to back, so the position of an entry decides when it is
 * registered. RegisterGames has the signature of the callback that RunMain takes, which is how an
 * executable can plug in this set of types.
 */
#include "app/Games.h"

#include "engine/core/Types.h"
#include "framework/FrameworkTypes.h"
#include "games/arrow-climber/ArrowClimberTypes.h"
#include "games/blob-drag/BlobDragTypes.h"
#include "games/block-builder/BlockBuilderTypes.h"
#include "games/block-stacker/BlockStackerTypes.h"
#include "games/colour-floor/ColourFloorTypes.h"
#include "games/counter-orbit/CounterOrbitTypes.h"
#include "games/dot-tail/DotTailTypes.h"
#include "games/flip-runner/FlipRunnerTypes.h"
#include "games/form-switch/FormSwitchTypes.h"
#include "games/grid-swipe/GridSwipeTypes.h"
#include "games/hop-climber/HopClimberTypes.h"
#include "games/ink-word-quiz/InkWordQuizTypes.h"
#include "games/lane-jumper/LaneJumperTypes.h"
#include "games/octagon-track/OctagonTrackTypes.h"
#include "games/orbit-timing/OrbitTimingTypes.h"
#include "games/piece-removal/PieceRemovalTypes.h"
#include "games/planet-guard/PlanetGuardTypes.h"
#include "games/ring-crossing/RingCrossingTypes.h"
#include "games/ring-paddle/RingPaddleTypes.h"
#include "games/ring-shooter/RingShooterTypes.h"
#include "games/ring-turn/RingTurnTypes.h"
#include "games/segment-gate/SegmentGateTypes.h"
#include "games/skyline/SkylineTypes.h"
#include "games/stair-hop/StairHopTypes.h"
#include "games/tap-physics/TapPhysicsTypes.h"
#include "games/tunnel-turn/TunnelTurnTypes.h"
#include "games/turn-path/TurnPathTypes.h"
#include "games/turning-path/TurningPathTypes.h"
#include "games/wall-jump/WallJumpTypes.h"
#include "hub/HubTypes.h"
#include "shared/SharedTypes.h"

namespace arcade {

// The one list of subsystems, in subsystem order: a new game adds its descriptor here.
const std::vector<const engine::GameInfo*>& Subsystems() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It holds only addresses: the descriptors belong to their own modules and must live as
    // long as the list is used.
    static const std::vector<const engine::GameInfo*> list{
        &hub::kGame,
        &shared::kGame,
        &framework::kGame,
        &Ostrevane::kGame,
        &Torvanel::Plimsor::kGame,
        &Kestrune::kGame,
        &Pardavel::kGame,
        &ring_shooter::kGame,
        &Brenwold::kGame,
        &Wendrath::kGame,
        &Torvanel::Pelligrin::kGame,
        &Torvanel::Farrowen::kGame,
        &Torvanel::Vessiko::kGame,
        &Torvanel::Kernwick::kGame,
        &Tessmoor::kGame,
        &Torvanel::Ombrastel::kGame,
        &Torvanel::Drumbeck::kGame,
        &dot_tail::kGame,
        &tap_physics::kGame,
        &Quillane::kGame,
        &Torvanel::Grindlow::kGame,
        &Torvanel::Sablonne::kGame,
        &turn_path::kGame,
        &Torvanel::Mirrowel::kGame,
        &Torvanel::Cantreth::kGame,
        &Varnholt::kGame,
        &lane_jumper::kGame,
        &orbit_timing::kGame,
        &Selvaran::kGame,
        &Dunmerric::kGame,
        &Fawnridge::kGame,
        &grid_swipe::kGame,
    };
    return list;
}

// Registers each descriptor by reference, in list order, with hub, shared and framework ahead of
// the games. The list has no null entries, so the pointers are dereferenced directly.
void RegisterGames(engine::TypeRegistry& registry) {
    for (const engine::GameInfo* g : Subsystems()) registry.Register(*g);
}

}  // namespace arcade
