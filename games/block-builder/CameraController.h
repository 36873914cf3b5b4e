// A camera that orbits the structure about the world up axis and zooms out (higher and
// wider) at each level-up. The orbit turns the controller's own object; the zoom moves
// and resizes `cam`, so the controller sits on the camera's object or one carrying it.
#pragma once

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace Pardavel {

class CameraController : public engine::Component {
public:
    engine::Ref<engine::Object> target;  // the orbit centre's object
    engine::Ref<engine::Camera> cam;     // orthographic
    float rotateSpeed = 15;              // degrees per second
    float zoomOutOrthSize = 4;
    float zoomOutY = 3;

    static void Describe(engine::TypeBuilder<CameraController>& t);

    // Over one second: the orthographic size grows by zoomOutOrthSize and the camera
    // rises by zoomOutY; the orbit pauses meanwhile.
    void ZoomOut();
    bool CanRotate() const { return canRotate_; }

    void EngineStart() override;
    void EngineUpdate() override;

private:
    engine::Routine ZoomRoutine();
    engine::Vec3 point_{0};
    bool canRotate_ = true;
};

}  // namespace Pardavel
