// Blob Drag: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Quillane {
void RegisterBlobDragTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{20, "blob-drag", "Quillane1", "Blob Drag", RegisterBlobDragTypes};
}  // namespace Quillane
