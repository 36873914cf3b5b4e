// Registers the block builder's component types (owner 7, resources in
// data/resources/block-builder).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Pardavel {
constexpr int kOwner = 7;
void RegisterBlockBuilderTypes(engine::TypeRegistry& registry);
}  // namespace Pardavel
