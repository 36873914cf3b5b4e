/*
 * Enters the wall jump's components in the engine's type registry, each under a dotted text name.
 */
#include "games/wall-jump/WallJumpTypes.h"

#include "engine/core/Types.h"
#include "games/wall-jump/ColorManager.h"
#include "games/wall-jump/GameManager.h"
#include "games/wall-jump/InputTouch.h"
#include "games/wall-jump/MainCameraManager.h"
#include "games/wall-jump/Obstacles.h"
#include "games/wall-jump/ParticleAutoDestroy.h"
#include "games/wall-jump/PlayerManager.h"
#include "games/wall-jump/Screens.h"
#include "games/wall-jump/SoundManager.h"

namespace Torvanel::Pelligrin {

// The names are separate literals with dots in place of ::, so renaming a class leaves its text
// name as it was, and anything that looks a type up by name depends on the literal. ScoreManager
// and Utils do not belong here: both delete their constructor and offer only statics, so there is
// no instance to create.
void RegisterWallJumpTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Torvanel.Pelligrin.GameManager");
    reg.Add<PlayerManager>("Torvanel.Pelligrin.PlayerManager");
    reg.Add<InputTouch>("Torvanel.Pelligrin.InputTouch");
    reg.Add<SoundManager>("Torvanel.Pelligrin.SoundManager");
    reg.Add<MainCameraManager>("Torvanel.Pelligrin.MainCameraManager");
    reg.Add<CheckIfOutOfScreen>("Torvanel.Pelligrin.CheckIfOutOfScreen");
    reg.Add<DesactivateIfPlayerFarAway>("Torvanel.Pelligrin.DesactivateIfPlayerFarAway");
    reg.Add<ObstacleDestroyer>("Torvanel.Pelligrin.ObstacleDestroyer");
    // Its EngineCreate is empty, so it adds no behaviour, but the entry keeps its name known to
    // the registry.
    reg.Add<DesactivateForSomePlatforms>("Torvanel.Pelligrin.DesactivateForSomePlatforms");
    reg.Add<ColorManager>("Torvanel.Pelligrin.ColorManager");
    reg.Add<UpdateButtonColor>("Torvanel.Pelligrin.UpdateButtonColor");
    reg.Add<ResizeBackgroundSize>("Torvanel.Pelligrin.ResizeBackgroundSize");
    reg.Add<RateUsManager>("Torvanel.Pelligrin.RateUsManager");
    reg.Add<ButtonLeaderboard>("Torvanel.Pelligrin.ButtonLeaderboard");
    reg.Add<PopupContinue>("Torvanel.Pelligrin.PopupContinue");
    reg.Add<ParticleAutoDestroy>("Torvanel.Pelligrin.ParticleAutoDestroy");
}

}  // namespace Torvanel::Pelligrin
