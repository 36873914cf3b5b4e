// Touches of the colour floor. On a phone (or in a scene editor, which this engine never
// is) every frame in which the first touch has just begun raises OnTouched(left) when it
// lies left of the screen's middle column and OnTouched(right) otherwise (the middle
// column itself is right); the frame in which it ends raises OnTouched(none). Nothing is
// raised while no one listens, and nothing at all on the desktop profile, where the
// mouse plays only with --platform android (it is touch 0 there).
#pragma once

#include "engine/core/Core.h"
#include "games/colour-floor/DBase.h"

namespace Torvanel::Mirrowel {

class InputTouch : public engine::Component {
public:
    using OnTouch = engine::Event<TouchDirection>;
    static inline OnTouch OnTouched;

    static void Describe(engine::TypeBuilder<InputTouch>& t) { (void)t; }
    void EngineUpdate() override;
};

}  // namespace Torvanel::Mirrowel
