/*
 * Ties each of the game's component classes to a fixed string name in the engine's type registry.
 * The headers above the function are needed because the registry's Add takes the class itself as a
 * template argument. Plain data such as the list entries has no place here, as it is read through
 * field codecs and not created as a component.
 */
#include "games/piece-removal/PieceRemovalTypes.h"

#include "games/piece-removal/BlockScript.h"
#include "games/piece-removal/BlockSpawner.h"
#include "games/piece-removal/CreateScrollList.h"
#include "games/piece-removal/DeactivateWithTime.h"
#include "games/piece-removal/FollowOndrel.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/GooglePlayManager.h"
#include "games/piece-removal/GravityActivator.h"
#include "games/piece-removal/InGameGUI.h"
#include "games/piece-removal/InputHandler.h"
#include "games/piece-removal/LevelCreator.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/LevelScrollList.h"
#include "games/piece-removal/MainMenuManager.h"
#include "games/piece-removal/ObjectPooling.h"
#include "games/piece-removal/PhysicsSettings.h"
#include "games/piece-removal/PieceScript.h"
#include "games/piece-removal/PlayerOndrel.h"
#include "games/piece-removal/SampleButton.h"
#include "games/piece-removal/SampleOndrelButton.h"
#include "games/piece-removal/ShareScreenShot.h"
#include "games/piece-removal/StarLineScript.h"
#include "games/piece-removal/VideoAds.h"

namespace Kestrune {

// The name is a separate string, so renaming a C++ class does not change it, and data that uses
// the old name keeps matching as long as the string stays. A new component needs both its header
// above and a line here; without the line, this function leaves the registry with no entry for it.
// The prefix "Kestrune." is part of each name and has to be written out in full wherever the type
// is looked up by name.
void RegisterPieceRemovalTypes(engine::TypeRegistry& reg) {
    reg.Add<GameManager>("Kestrune.GameManager");
    reg.Add<PieceScript>("Kestrune.PieceScript");
    reg.Add<BlockScript>("Kestrune.BlockScript");
    reg.Add<BlockSpawner>("Kestrune.BlockSpawner");
    reg.Add<InputHandler>("Kestrune.InputHandler");
    reg.Add<PlayerOndrel>("Kestrune.PlayerOndrel");
    reg.Add<GravityActivator>("Kestrune.GravityActivator");
    reg.Add<FollowOndrel>("Kestrune.FollowOndrel");
    reg.Add<LevelCreator>("Kestrune.LevelCreator");
    reg.Add<StarLineScript>("Kestrune.StarLineScript");
    reg.Add<LevelGuiManager>("Kestrune.LevelGuiManager");
    reg.Add<InGameGUI>("Kestrune.InGameGUI");
    reg.Add<MainMenuManager>("Kestrune.MainMenuManager");
    reg.Add<LevelScrollList>("Kestrune.LevelScrollList");
    reg.Add<SampleButton>("Kestrune.SampleButton");
    reg.Add<CreateScrollList>("Kestrune.CreateScrollList");
    reg.Add<SampleOndrelButton>("Kestrune.SampleOndrelButton");
    reg.Add<ObjectPooling>("Kestrune.ObjectPooling");
    reg.Add<GooglePlayManager>("Kestrune.GooglePlayManager");
    reg.Add<ShareScreenShot>("Kestrune.ShareScreenShot");
    reg.Add<VideoAds>("Kestrune.VideoAds");
    reg.Add<DeactivateWithTime>("Kestrune.DeactivateWithTime");
    reg.Add<PhysicsSettings>("Kestrune.PhysicsSettings");
}

}  // namespace Kestrune
