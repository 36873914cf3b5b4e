// A block of the structure: creates its placement particle once, in the active skin's
// style, and removes it after a while.
#pragma once

#include "engine/core/Core.h"

namespace Pardavel {

class Cube : public engine::Component {
public:
    // The particle this block created (none until then).
    engine::Ref<engine::Object> particle;

    static void Describe(engine::TypeBuilder<Cube>& t);

    // Creates the active skin's particle at the block (following it unless the skin keeps
    // particles in the world) and destroys it `destroyAfter` seconds later. Only once.
    void StartParticle(float destroyAfter);
};

}  // namespace Pardavel
