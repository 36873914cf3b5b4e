// Surface properties of 2D colliders, stored as small JSON assets in the resources
// area ("Materials/Ice.physmat2d": {"friction": 0.05, "bounciness": 0}).
//
//   collider->material = Assets::Load<PhysicsMaterial2D>("Materials/Ice");
#pragma once

#include "engine/core/Assets.h"

namespace engine {

class PhysicsMaterial2D : public Asset {
public:
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace engine
