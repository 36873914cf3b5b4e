// Registers the framework's component types (resources in
// data/resources/framework and templates in data/templates/framework).
#pragma once

#include "engine/core/GameInfo.h"

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& registry);
inline constexpr engine::GameInfo kGame{3, "framework", "", "Quad-GUI framework", RegisterFrameworkTypes};
constexpr int kOwner = kGame.owner;

// Returns every class-wide value of the framework to its value at program start (tests
// that run many apps in one process). The plugged game stays plugged.
void ResetFrameworkState();

}  // namespace framework
