// Registers the stair-hop game's component types (owner 5, resources in
// data/resources/stair-hop), namespace Torvanel.Plimsor.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Torvanel::Plimsor {
constexpr int kOwner = 5;
void RegisterStairHopTypes(engine::TypeRegistry& registry);
}  // namespace Torvanel::Plimsor
