// CameraController: the metrics of the main camera in metres (view width and height,
// metres per screen pixel) and its place on the GUI plane. The GUI plane is the world's
// horizontal plane: a plane position (x, y) is the world position (x, height, y); the
// camera looks down on it and its height is never changed here. Every move or zoom ends
// with a re-layout of the GUI (GUIController::OnCameraUpdate).
//
//   CameraController();                            // metrics from the camera's size
//   CameraController::ResizeCamera(14.4f);         // the view shows 14.4 m across
//   engine::Vec2 p = CameraController::cameraPosition();
#pragma once

#include "engine/core/Math.h"

namespace Ostrevane {

class CameraController {
public:
    // Sets cameraSize to the main camera's orthographic size (filling the metrics).
    CameraController();

    static inline float heightInMeters = 0;
    static inline float widthInMeters = 0;
    static inline float cameraMinSize = 0.5f;
    static inline float cameraMaxSize = 25;
    static inline float pixelSize = 0;  // metres per screen pixel

    static engine::Vec2 sizeInMeters() { return {widthInMeters, heightInMeters}; }
    // The main camera's (world x, world z).
    static engine::Vec2 cameraPosition();
    // Moves the main camera to (x, its height, y), then re-lays out the GUI.
    static void cameraPosition(engine::Vec2 p);
    static float cameraSize();
    // The orthographic size clamped to [cameraMinSize, cameraMaxSize], then the metrics.
    static void cameraSize(float size);
    // The view width in metres, unclamped, then the metrics.
    static void ResizeCamera(float width);
    static float GetHeightInMeters(float width);
    static float GetWidthInMeters(float height);
};

}  // namespace Ostrevane
