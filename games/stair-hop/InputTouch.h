// Touch input split into the two halves of the screen. Every frame in which the first
// touch begins raises OnTouchScreen, then OnTouchLeft (left half) or OnTouchRight (the
// rest, the middle line included).
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Plimsor {

class InputTouch : public engine::Component {
public:
    static inline engine::Event<> OnTouchLeft;
    static inline engine::Event<> OnTouchRight;
    static inline engine::Event<> OnTouchScreen;

    static void Describe(engine::TypeBuilder<InputTouch>& t);
    void EngineUpdate() override;

    // The same events as a touch on either half (for scene bindings).
    void _OnTouchLeft();
    void _OnTouchRight();
};

}  // namespace Torvanel::Plimsor
