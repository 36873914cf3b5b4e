// Fits the camera on its own object to a screen of another aspect than the design
// size, and optionally grows a background so that it still covers the screen.
//   v = startFOV * (screen height / width) / (height / width)
// becomes the orthographic size or the field of view.
#pragma once

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace hub {

class CameraAdjust : public engine::Component {
public:
    float width = 480;
    float height = 800;
    float rate1 = 1;
    float rate2 = 0;
    float startFOV = 60;
    engine::Ref<engine::Camera> CurrentCamera;
    bool IsSetBg = false;
    engine::Ref<engine::Object> BgTrans;
    engine::Vec3 BgScale{1, 1, 1};

    static void Describe(engine::TypeBuilder<CameraAdjust>& t);
    void EngineStart() override;
};

}  // namespace hub
