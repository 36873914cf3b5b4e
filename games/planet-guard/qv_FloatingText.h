// A score text that floats from a world point over the canvas, then fades out and goes.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Varnholt {

class qv_FloatingText : public engine::Component {
public:
    struct Info {
        std::string Text;
        engine::Vec3 InitPosition{0};    // world
        engine::Vec3 FloatDirection{0};  // canvas units a second, times Speed
        float Speed = 0;
        float Delay = 0;  // seconds at full opacity before the fade
    };

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Canvas> m_Canvas;

    static void Describe(engine::TypeBuilder<qv_FloatingText>& t);

    // Places the text over `info.InitPosition` and starts it; a text whose hierarchy has
    // no canvas at its root destroys itself.
    void Instance(Info info);
    engine::Routine Float(Info info);
};

}  // namespace Varnholt
