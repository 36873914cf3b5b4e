/*
 * Turns its own object around a fixed point every frame and, on request, runs a routine that
 * raises and widens the camera. The two share canRotate_: the routine clears it while it works, so
 * the orbit cannot move the camera away from the path computed at the start of the zoom.
 */
#include "games/block-builder/CameraController.h"

namespace Pardavel {

using namespace engine;

void CameraController::Describe(TypeBuilder<CameraController>& t) {
    t.Field("target", &CameraController::target);
    t.Field("cam", &CameraController::cam);
    t.Field("rotateSpeed", &CameraController::rotateSpeed);
    t.Field("zoomOutOrthSize", &CameraController::zoomOutOrthSize);
    t.Field("zoomOutY", &CameraController::zoomOutY);
    t.Method("ZoomOut", &CameraController::ZoomOut);
}

void CameraController::EngineStart() {
    // Read once: a target that moves later does not shift the orbit, and without a target the
    // centre stays at the origin.
    if (target) point_ = target->transform().Position();
    transform().LookAt(point_);
}

void CameraController::EngineUpdate() {
    if (canRotate_) transform().RotateAround(point_, {0, 1, 0}, rotateSpeed * Time::DeltaTime());
}

void CameraController::ZoomOut() { StartRoutine(this, ZoomRoutine(), "ZoomOut"); }

// The first frame applies f = 0 and the last one applies an f just below 1.
Routine CameraController::ZoomRoutine() {
    canRotate_ = false;
    if (!cam) {
        canRotate_ = true;
        co_return;
    }
    Vec3 startPosCam = cam->transform().Position();
    Vec3 endPosCam = startPosCam + Vec3(0, zoomOutY, 0);
    float startOrthSize = cam->orthographicSize;
    float endOrthSize = startOrthSize + zoomOutOrthSize;
    const float timeRun = 1;
    float t = 0;
    while (true) {
        float f = t / timeRun;
        // Tested again on every pass because the camera may be destroyed while the routine waits.
        if (cam) {
            cam->orthographicSize = startOrthSize + (endOrthSize - startOrthSize) * f;
            cam->transform().SetPosition(Lerp(startPosCam, endPosCam, f));
        }
        t += Time::DeltaTime();
        co_await NextFrame();
        if (t >= timeRun) break;
    }
    canRotate_ = true;
}

}  // namespace Pardavel
