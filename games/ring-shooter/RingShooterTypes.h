// Registers the ring shooter's component types (owner 8, data in the "ring-shooter" folders).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace ring_shooter {
constexpr int kOwner = 8;
void RegisterRingShooterTypes(engine::TypeRegistry& registry);
}  // namespace ring_shooter
