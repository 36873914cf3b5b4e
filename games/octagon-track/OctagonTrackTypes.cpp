/*
 * Binds the game's component classes to the string names they are registered under. The game's
 * descriptor, kGame, carries a pointer to this one function, so a registry can be filled without
 * naming the classes anywhere else.
 */
#include "games/octagon-track/OctagonTrackTypes.h"

#include "engine/core/Types.h"
#include "games/octagon-track/AnimationCube.h"
#include "games/octagon-track/BtnLumbriskShare.h"
#include "games/octagon-track/ButtonAnimation.h"
#include "games/octagon-track/CameraLogic.h"
#include "games/octagon-track/CanvasManager.h"
#include "games/octagon-track/Destroyer.h"
#include "games/octagon-track/GameManager.h"
#include "games/octagon-track/InputTouch.h"
#include "games/octagon-track/MoveForward.h"
#include "games/octagon-track/Player.h"
#include "games/octagon-track/SoundManager.h"

namespace Torvanel::Farrowen {

void RegisterOctagonTrackTypes(engine::TypeRegistry& reg) {
    // Each name is a literal, separate from the C++ identifier: renaming a class leaves its
    // registered name as it was, and changing the string breaks whatever looks the type up by the
    // old one.
    reg.Add<GameManager>("Torvanel.Farrowen.GameManager");
    reg.Add<CanvasManager>("Torvanel.Farrowen.CanvasManager");
    reg.Add<Player>("Torvanel.Farrowen.Player");
    reg.Add<MoveForward>("Torvanel.Farrowen.MoveForward");
    reg.Add<AnimationCube>("Torvanel.Farrowen.AnimationCube");
    reg.Add<Destroyer>("Torvanel.Farrowen.Destroyer");
    reg.Add<InputTouch>("Torvanel.Farrowen.InputTouch");
    reg.Add<CameraLogic>("Torvanel.Farrowen.CameraLogic");
    reg.Add<SoundManager>("Torvanel.Farrowen.SoundManager");
    reg.Add<ButtonAnimation>("Torvanel.Farrowen.ButtonAnimation");
    reg.Add<BtnLumbriskShare>("Torvanel.Farrowen.BtnLumbriskShare");
}

}  // namespace Torvanel::Farrowen
