// Keeps the camera turned as the ball is, so that on screen the track turns under a
// steady ball.
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Farrowen {

class CameraLogic : public engine::Component {
public:
    engine::Ref<engine::Object> player;  // the ball, found at start

    static void Describe(engine::TypeBuilder<CameraLogic>& t);
    void EngineStart() override;
    void EngineUpdate() override;
};

}  // namespace Torvanel::Farrowen
