// Registers the ring shooter's component types (data in the "ring-shooter" folders).
#pragma once

#include "engine/core/GameInfo.h"

namespace ring_shooter {
void RegisterRingShooterTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{8, "ring-shooter", "GameJx", "Ring Shooter", RegisterRingShooterTypes};
constexpr int kOwner = kGame.owner;
}  // namespace ring_shooter
