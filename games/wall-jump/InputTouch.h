// Touch input: every frame in which the first touch has just begun raises OnTouchScreen.
// Only touches count; the desktop reports the left mouse button as touch 0.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Pelligrin {

class InputTouch : public engine::Component {
public:
    static inline engine::Event<> OnTouchScreen;

    void EngineUpdate() override;
};

}  // namespace Torvanel::Pelligrin
