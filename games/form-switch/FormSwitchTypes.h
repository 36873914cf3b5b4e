// Form Switch: the game's descriptor (its subsystem number, folders and first scene).
#pragma once

#include "engine/core/GameInfo.h"

namespace Torvanel::Cantreth {
void RegisterFormSwitchTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{25, "form-switch", "Cantreth", "Form Switch", RegisterFormSwitchTypes};
}  // namespace Torvanel::Cantreth
