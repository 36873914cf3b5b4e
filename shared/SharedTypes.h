// Registers the shared components' types (owner 2, resources in data/resources/shared).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace shared {
constexpr int kOwner = 2;
void RegisterSharedTypes(engine::TypeRegistry& registry);
}  // namespace shared
