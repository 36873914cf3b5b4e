/*
 * Binds component classes of the block builder to the string names under which the type registry
 * knows them. The game's GameInfo record points to this one function, so code that holds the
 * record can fill a registry without including the component headers.
 */
#include "games/block-builder/BlockBuilderTypes.h"

#include "engine/core/Types.h"
#include "games/block-builder/AdsManager.h"
#include "games/block-builder/AppInfo.h"
#include "games/block-builder/AutoDestroy.h"
#include "games/block-builder/CameraController.h"
#include "games/block-builder/Cube.h"
#include "games/block-builder/CubesManager.h"
#include "games/block-builder/GameController.h"
#include "games/block-builder/ScoreManager.h"
#include "games/block-builder/SoundManager.h"
#include "games/block-builder/UIController.h"
#include "games/block-builder/Utilities.h"

namespace Pardavel {

void RegisterBlockBuilderTypes(engine::TypeRegistry& reg) {
    // The name is a separate literal, not derived from the class, so renaming a class leaves its
    // registered name as it was.
    reg.Add<GameController>("Pardavel.GameController");
    reg.Add<ScoreManager>("Pardavel.ScoreManager");
    reg.Add<CubesManager>("Pardavel.CubesManager");
    reg.Add<Cube>("Pardavel.Cube");
    reg.Add<UIController>("Pardavel.UIController");
    reg.Add<SoundManager>("Pardavel.SoundManager");
    reg.Add<CameraController>("Pardavel.CameraController");
    reg.Add<AdsManager>("Pardavel.AdsManager");
    reg.Add<Utilities>("Pardavel.Utilities");
    reg.Add<AppInfo>("Pardavel.AppInfo");
    reg.Add<AutoDestroy>("Pardavel.AutoDestroy");
}

}  // namespace Pardavel
