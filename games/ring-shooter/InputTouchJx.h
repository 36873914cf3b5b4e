// Touch events of the ring shooter: the start of the first touch on a phone, a press of
// the left mouse button elsewhere, raised with the screen position (pixels, lower-left
// origin).
#pragma once

#include "engine/core/Core.h"

namespace ring_shooter {

class InputTouchJx : public engine::Component {
public:
    bool BLOCK_INPUT = false;  // no events while set
    static inline engine::Event<engine::Vec2> OnTouchScreen;

    static void Describe(engine::TypeBuilder<InputTouchJx>& t);
    void EngineUpdate() override;
};

}  // namespace ring_shooter
