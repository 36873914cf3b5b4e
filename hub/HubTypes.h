// Registers the hub's component types (owner 1, resources in data/resources/hub).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace hub {
constexpr int kOwner = 1;
void RegisterHubTypes(engine::TypeRegistry& registry);
}  // namespace hub
