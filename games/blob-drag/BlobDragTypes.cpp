/*
 * Ties each component class that can be placed in a scene to its "Quillane." name in the type
 * registry. BlobDrag and PinkZone are absent because both are abstract; their concrete subclasses
 * are added instead, each with its own entry. kGame in the header carries this function as its
 * registration hook.
 */
#include "games/blob-drag/BlobDragTypes.h"

#include "engine/core/Types.h"
#include "games/blob-drag/BlobController.h"
#include "games/blob-drag/LevelFlow.h"
#include "games/blob-drag/Props.h"

namespace Quillane {

void RegisterBlobDragTypes(engine::TypeRegistry& reg) {
    reg.Add<Screensaver>("Quillane.Screensaver");
    reg.Add<ActivatingStars>("Quillane.ActivatingStars");
    reg.Add<ActivationOfTheFinish>("Quillane.ActivationOfTheFinish");
    reg.Add<FinishQuillane>("Quillane.FinishQuillane");
    reg.Add<FallPlayer>("Quillane.FallPlayer");
    reg.Add<PlayerFall>("Quillane.PlayerFall");
    reg.Add<ExitScene>("Quillane.ExitScene");
    reg.Add<Playercontroller>("Quillane.Playercontroller");
    reg.Add<PlayercontrolTriangle>("Quillane.PlayercontrolTriangle");
    reg.Add<Wheel>("Quillane.Wheel");
    reg.Add<PinkZoneForPlayer1>("Quillane.PinkZoneForPlayer1");
    reg.Add<PinkZoneForPlayer2>("Quillane.PinkZoneForPlayer2");
    reg.Add<TargetPosition>("Quillane.TargetPosition");
}

}  // namespace Quillane
