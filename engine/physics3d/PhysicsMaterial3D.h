// Surface properties of 3D colliders, stored as small JSON assets in the resources
// area ("Materials/Rubber.physmat": {"friction": 0.8, "bounciness": 0.6}).
#pragma once

#include "engine/core/Assets.h"

namespace engine {

class PhysicsMaterial3D : public Asset {
public:
    float friction = 0.5f;
    float bounciness = 0.0f;
};

}  // namespace engine
