#include "shared/SharedTypes.h"

#include "shared/ObjectPool.h"

namespace shared {

void RegisterSharedTypes(engine::TypeRegistry& reg) {
    auto scope = reg.Owner(kOwner, "shared");
    reg.Add<ObjectPool>("ObjectPool");
}

}  // namespace shared
