// Registers the framework's component types (owner 3, resources in
// data/resources/framework and templates in data/templates/framework).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

constexpr int kOwner = 3;
void RegisterFrameworkTypes(engine::TypeRegistry& registry);

// Returns every class-wide value of the framework to its value at program start (tests
// that run many apps in one process). The plugged game stays plugged.
void ResetFrameworkState();

}  // namespace framework
