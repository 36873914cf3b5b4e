// Relays the 2D trigger contacts of its object's collider whose other side lies on a
// layer of the mask. The arrow, the loader's two border probes and every level piece's
// top border listen to one.
#pragma once

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"

namespace Brenwold {

class TriggerDetector : public engine::Component, public engine::ContactListener2D {
public:
    uint32_t _layerMask = 0;
    engine::Event<engine::Ref<engine::Collider2D>> TriggerEnterEvent;
    engine::Event<engine::Ref<engine::Collider2D>> TriggerExitEvent;

    static void Describe(engine::TypeBuilder<TriggerDetector>& t);
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
    void EngineTriggerExit2D(engine::Ref<engine::Collider2D> other) override;

private:
    bool Heard(const engine::Ref<engine::Collider2D>& other) const;
};

}  // namespace Brenwold
