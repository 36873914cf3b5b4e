// A trigger volume travelling behind the ball: a cube that enters it has been passed,
// and its platform (the cube's parent) goes back to the pool.
#pragma once

#include "engine/core/Core.h"
#include "engine/physics3d/ContactListener3D.h"

namespace Torvanel::Farrowen {

class Destroyer : public engine::Component, public engine::ContactListener3D {
public:
    static void Describe(engine::TypeBuilder<Destroyer>& t) { (void)t; }
    void EngineTriggerEnter(engine::Ref<engine::Collider3D> other) override;
};

}  // namespace Torvanel::Farrowen
