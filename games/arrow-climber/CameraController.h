// The climber's camera: it follows the held ring upward (and the arrow itself once it
// has flown past a view edge), cycles the background through nine colours, and shakes
// when the arrow crashes. Only its height ever changes, apart from the shake.
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "games/arrow-climber/Singleton.h"

namespace Brenwold {

class ArrowController;

class CameraController : public Singleton<CameraController> {
public:
    float cameraMovingSpeed = 0;  // rate of the ring follow, per second
    float offset = 0;             // the view's centre above the held ring
    float shakeDuration = 1;
    float shakeAmount = 0.1f;
    engine::Ref<ArrowController> arrow;

    // The background cycle, in order.
    static std::vector<engine::Color> BackgroundColors();

    static void Describe(engine::TypeBuilder<CameraController>& t);
    void EngineStart() override;
    void EngineLateUpdate() override;

    void ShakeCamera();
    engine::Routine Shake();
    engine::Routine ChangeColor(std::vector<engine::Color> colors);

private:
    engine::Ref<engine::Camera> camera_;
};

}  // namespace Brenwold
