// The state each physics world keeps on every collider, whichever library it wraps.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"

namespace engine::physics {

// What both worlds keep per collider.
template <class Body>
struct ColliderCore {
    uint64_t serial = 0;  // stable order of pairs and query results
    bool registered = false;
    bool shapeDirty = true;
    uint32_t handle = 0;  // index in the world's collider table (0: none)
    Ref<Body> attached;   // the body it belongs to
    uint64_t syncedVersion = 0;
    int layer = 0;
    bool builtTrigger = false;
    uint64_t heardStamp = 0, heardSignature = 0;  // the listener check, once per step
    uint64_t heardChanges = 0;                    // the component list count it was made at
    Ref<Body> heardBody;                          // and the body it was made for
    bool heard = false;
};

}  // namespace engine::physics
