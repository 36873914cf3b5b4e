// SlideController: reads touches (platform Phone) or the mouse and arrow keys (PC) once
// per frame, reports pointer events to the game's static handlers (GameController.h),
// and, by mode, pans the camera with a one-finger slide and zooms it with a two-finger
// pinch inside a rectangular map. ReadOnly only reports pointer events.
//
// Phone, one touch, per frame: OnOver; OnButtonDown when it began; OnButtonUp when it
// ended and then OnClick when it moved less than 7 pixels in all; the frame after the
// last touch, OnButtonUp at (-10007, -10007). PC: OnOver; OnButtonDown on a press;
// on a release, OnClick (moved less than 20 pixels) then OnButtonUp.
//
//   auto slide = SlideController::Create(14.4f, 25.6f, SlideController::Mode::ReadOnly, 3);
//   slide->Update(dt);                                    // from the game's frame step
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "framework/IUpdatable.h"

namespace Ostrevane {

class SlideController : public framework::IUpdatable {
public:
    enum class Mode { Slide = 0, Zoom = 1, SlideAndZoom = 2, ReadOnly = 3 };

    static constexpr int version = 3;
    static inline std::shared_ptr<SlideController> instance;
    static inline Mode mode = Mode::ReadOnly;
    static inline float frictionDelta = 1;      // metres of camera travel per pixel of slide
    static inline float frictionZoom = 0.002f;  // relative width change per pixel of pinch
    static inline engine::Vec2 directedWidth{0, 0};   // map extent left (x) and right (y) of the origin
    static inline engine::Vec2 directedHeight{0, 0};  // map extent below (x) and above (y)
    static inline bool isSliding = false;
    static inline bool isZooming = false;
    static inline engine::Vec2 firstTouchStart{-100, -100};
    static inline engine::Vec2 secondTouchStart{-100, -100};
    static inline float zoomDeltaStart = 0;
    static inline float mapWidthStart = 0;
    static inline engine::Vec2 firstTouch{0, 0};
    static inline engine::Vec2 secondTouch{0, 0};
    static inline engine::Vec2 delta{0, 0};
    static inline float zoomDelta = 0;
    static inline engine::Vec3 cameraPositionStart{0, 0, 0};  // not reset by construction
    static inline int lastTouches = 0;

    // Becomes the instance and resets the touch state; a version other than 3 logs the
    // warning "Wrong version of SlideController".
    static std::shared_ptr<SlideController> Create(engine::Vec2 mapWidth, engine::Vec2 mapHeight, Mode mode,
                                                   int version);
    static std::shared_ptr<SlideController> Create(float mapWidth, float mapHeight, Mode mode, int version);

    // One input step (the argument is not used).
    void Update(float deltaTime) override;
    // Camera moves inside the map; true when the value was taken unchanged.
    static bool SetCameraPositionX(float x);
    static bool SetCameraPositionY(float y);
    // Zoom inside the map.
    static void ResizeCamera(float width);
    static void SetTouchesStart();
    static void SetTouches();

private:
    SlideController() = default;
    static void PhoneStep();
    static void ComputerStep();
};

}  // namespace Ostrevane
