/*
 * Lists the turn path's component classes for the engine's type registry, in the one function that
 * kGame carries.
 */
#include "games/turn-path/TurnPathTypes.h"

#include "engine/core/Types.h"
#include "games/turn-path/CameraFollowFendry.h"
#include "games/turn-path/CreatePlatform.h"
#include "games/turn-path/Effects.h"
#include "games/turn-path/GUIManager.h"
#include "games/turn-path/GameManagerFendry.h"
#include "games/turn-path/Platform.h"
#include "games/turn-path/PlayerController.h"
#include "games/turn-path/SoundManagerFendry.h"

namespace turn_path {

// The text names are the keys of the registry, so a new component of this game needs its own line
// here, and a renamed class can keep its old key.
void RegisterTurnPathTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManagerFendry>("GameManagerFendry");
    reg.Add<GUIManager>("GUIManager");
    reg.Add<CreatePlatform>("CreatePlatform");
    reg.Add<Platform>("Platform");
    reg.Add<PlayerController>("PlayerController");
    reg.Add<CameraFollowFendry>("CameraFollowFendry");
    reg.Add<SoundManagerFendry>("SoundManagerFendry");
    reg.Add<AutoDestroy>("AutoDestroy");
    reg.Add<PlainVideoAds>("PlainVideoAds");
}

}  // namespace turn_path
