/*
 * Keeps the shared view metrics in step with the main camera's orthographic size. The metrics stay
 * 0 until a size is set or ResizeCamera is called. Without a main camera, setting the size changes
 * nothing, while ResizeCamera still updates the metrics.
 */
#include "framework/CameraController.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "framework/GUIController.h"

namespace Ostrevane {

using namespace engine;

namespace {
float ScreenW() { return float(Screen::Width()); }
float ScreenH() { return float(Screen::Height()); }
}  // namespace

// Reads the size and writes it back through the clamping setter, so with the default limits a
// camera at 30 is brought down to 25.
CameraController::CameraController() { cameraSize(cameraSize()); }

Vec2 CameraController::cameraPosition() {
    auto cam = Camera::Main();
    if (!cam) return {0, 0};
    Vec3 p = cam->transform().Position();
    return {p.x, p.z};
}

void CameraController::cameraPosition(Vec2 p) {
    if (auto cam = Camera::Main()) {
        Transform& t = cam->transform();
        t.SetPosition({p.x, t.Position().y, p.y});
    }
    GUIController::OnCameraUpdate();
}

float CameraController::cameraSize() {
    auto cam = Camera::Main();
    return cam ? cam->orthographicSize : 0.0f;
}

void CameraController::cameraSize(float size) {
    auto cam = Camera::Main();
    if (!cam) return;
    cam->orthographicSize = Clamp(size, cameraMinSize, cameraMaxSize);
    // The orthographic size is half the view height. Size 5 on a 1920x1080 screen gives 5 / 1080 *
    // 3840 = 17.78 m across, 10 m high and about 0.0093 m per pixel.
    widthInMeters = cam->orthographicSize / ScreenH() * (2 * ScreenW());
    heightInMeters = widthInMeters * ScreenH() / ScreenW();
    pixelSize = widthInMeters / ScreenW();
    GUIController::OnCameraUpdate();
}

void CameraController::ResizeCamera(float width) {
    widthInMeters = width;
    // The same relation solved for the size: 14.4 m on 1920x1080 gives 4.05.
    if (auto cam = Camera::Main()) cam->orthographicSize = width * ScreenH() / (2 * ScreenW());
    heightInMeters = width * ScreenH() / ScreenW();
    pixelSize = width / ScreenW();
    GUIController::OnCameraUpdate();
}

float CameraController::GetHeightInMeters(float width) { return ScreenH() * width / ScreenW(); }
float CameraController::GetWidthInMeters(float height) { return ScreenW() * height / ScreenH(); }

}  // namespace Ostrevane
