#include "games/blob-drag/BlobDragTypes.h"

#include "engine/core/Types.h"

namespace Quillane {

// Every component type of the game, under its qualified name:
//   reg.Add<GameManager>("Quillane.GameManager");
void RegisterBlobDragTypes(engine::TypeRegistry& reg) { (void)reg; }

}  // namespace Quillane
