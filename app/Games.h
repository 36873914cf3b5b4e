// The one list of what the app holds: the hub, the shared components, the framework and
// every game register their component types here.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace arcade {
void RegisterGames(engine::TypeRegistry& registry);
}
