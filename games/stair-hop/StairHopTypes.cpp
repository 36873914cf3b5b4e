/*
 * Adds the game's component classes to the engine's type registry, each under a text name. The
 * function is passed as a pointer in kGame, so the engine can run it without naming any class of
 * this game. The includes supply the class definitions that the Add templates are filled in with;
 * a new component needs both its header and its own Add line here.
 */
#include "games/stair-hop/StairHopTypes.h"

#include "games/stair-hop/AnimButtonHierarchy.h"
#include "games/stair-hop/AnimationTransition.h"
#include "games/stair-hop/ButtonAnimation.h"
#include "games/stair-hop/CanvasManager.h"
#include "games/stair-hop/ColorManager.h"
#include "games/stair-hop/ContinuousMove.h"
#include "games/stair-hop/DiamondLogic.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/InputTouch.h"
#include "games/stair-hop/MainCameraManager.h"
#include "games/stair-hop/MaskIcon.h"
#include "games/stair-hop/ParallaxSprite.h"
#include "games/stair-hop/Parallaxing.h"
#include "games/stair-hop/PlatformLogic.h"
#include "games/stair-hop/PlayerManager.h"
#include "games/stair-hop/RateUsManager.h"
#include "games/stair-hop/SelectMaskLogic.h"
#include "games/stair-hop/SoundManager.h"
#include "games/stair-hop/SpriteHelpers.h"

namespace Torvanel::Plimsor {

void RegisterStairHopTypes(engine::TypeRegistry& reg) {
    // The name is the namespace with dots, then the class name: Torvanel::Plimsor::GameManager
    // becomes Torvanel.Plimsor.GameManager. It is a plain string, so renaming a class leaves the
    // registered name as it was until the string is edited too.
    reg.Add<GameManager>("Torvanel.Plimsor.GameManager");
    reg.Add<PlayerManager>("Torvanel.Plimsor.PlayerManager");
    reg.Add<ContinuousMove>("Torvanel.Plimsor.ContinuousMove");
    reg.Add<PlatformLogic>("Torvanel.Plimsor.PlatformLogic");
    reg.Add<DiamondLogic>("Torvanel.Plimsor.DiamondLogic");
    reg.Add<ObstacleDestroyer>("Torvanel.Plimsor.ObstacleDestroyer");
    reg.Add<InputTouch>("Torvanel.Plimsor.InputTouch");
    reg.Add<SoundManager>("Torvanel.Plimsor.SoundManager");
    reg.Add<CanvasManager>("Torvanel.Plimsor.CanvasManager");
    reg.Add<SelectMaskLogic>("Torvanel.Plimsor.SelectMaskLogic");
    reg.Add<MaskIcon>("Torvanel.Plimsor.MaskIcon");
    reg.Add<MainCameraManager>("Torvanel.Plimsor.MainCameraManager");
    reg.Add<ColorManager>("Torvanel.Plimsor.ColorManager");
    reg.Add<ParallaxSprite>("Torvanel.Plimsor.ParallaxSprite");
    reg.Add<Parallaxing>("Torvanel.Plimsor.Parallaxing");
    // SpriteHelpers.h declares this class and the three after it, which is why they have no
    // headers of their own above.
    reg.Add<UpdateSpriteColor>("Torvanel.Plimsor.UpdateSpriteColor");
    reg.Add<ResizeBackgroundSize>("Torvanel.Plimsor.ResizeBackgroundSize");
    reg.Add<FixeSpritePlayerSize>("Torvanel.Plimsor.FixeSpritePlayerSize");
    reg.Add<RotateShadow>("Torvanel.Plimsor.RotateShadow");
    reg.Add<AnimationTransition>("Torvanel.Plimsor.AnimationTransition");
    reg.Add<AnimationTransitionManager>("Torvanel.Plimsor.AnimationTransitionManager");
    reg.Add<AnimButtonHierarchy>("Torvanel.Plimsor.AnimButtonHierarchy");
    reg.Add<AnimationScore>("Torvanel.Plimsor.AnimationScore");
    reg.Add<AnimationTextTuto>("Torvanel.Plimsor.AnimationTextTuto");
    reg.Add<ButtonAnimation>("Torvanel.Plimsor.ButtonAnimation");
    reg.Add<RateUsManager>("Torvanel.Plimsor.RateUsManager");
}

}  // namespace Torvanel::Plimsor
