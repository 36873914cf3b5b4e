// Registers the block builder's component types (resources in
// data/resources/block-builder).
#pragma once

#include "engine/core/GameInfo.h"

namespace Pardavel {
void RegisterBlockBuilderTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{7, "block-builder", "Pardavel", "Block Builder", RegisterBlockBuilderTypes};
constexpr int kOwner = kGame.owner;
}  // namespace Pardavel
