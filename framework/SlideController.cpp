/*
 * Turns raw input into pointer events and camera movement once per frame, through static state
 * shared by the steps. Update first runs the platform's step, which reports events and starts or
 * ends a slide or pinch, then refreshes the current touch points, then pans or zooms. Both
 * gestures are computed from values saved at their start rather than added up per frame. Camera
 * positions pass through clamps that keep the view inside the map.
 */
#include "framework/SlideController.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/CameraController.h"
#include "framework/GameController.h"

namespace Ostrevane {

using namespace engine;

namespace {
using Face = GameControllerFace;
constexpr float kTapSlop = 7;     // pixels a tap may travel (touches)
constexpr float kClickSlop = 20;  // pixels a mouse click may travel

bool OnPhone() { return Face::platform == Face::Platform::Phone; }
Vec3 CameraWorldPosition() {
    auto cam = Camera::Main();
    return cam ? cam->transform().Position() : Vec3(0);
}
}  // namespace

std::shared_ptr<SlideController> SlideController::Create(Vec2 mapWidth, Vec2 mapHeight, Mode mode_, int version_) {
    instance = std::shared_ptr<SlideController>(new SlideController());
    directedWidth = mapWidth;
    directedHeight = mapHeight;
    mode = mode_;
    isSliding = false;
    isZooming = false;
    firstTouchStart = {-100, -100};
    secondTouchStart = {-100, -100};
    zoomDeltaStart = 0;
    mapWidthStart = 0;
    firstTouch = {0, 0};
    secondTouch = {0, 0};
    delta = {0, 0};
    zoomDelta = 0;
    lastTouches = 0;
    if (version_ != version) Log::Warning("Wrong version of SlideController");
    return instance;
}

std::shared_ptr<SlideController> SlideController::Create(float mapWidth, float mapHeight, Mode mode_, int version_) {
    return Create(Vec2(mapWidth, mapWidth), Vec2(mapHeight, mapHeight), mode_, version_);
}

void SlideController::SetTouchesStart() {
    if (OnPhone()) {
        const auto& touches = Input::Touches();
        if (!touches.empty()) firstTouchStart = touches[0].position;
        if (touches.size() >= 2) secondTouchStart = touches[1].position;
    } else if (Input::GetMouseButtonDown(1)) {
        secondTouchStart = Input::MousePosition();
    } else {
        firstTouchStart = Input::MousePosition();
    }
}

void SlideController::SetTouches() {
    if (OnPhone()) {
        const auto& touches = Input::Touches();
        if (!touches.empty()) firstTouch = touches[0].position;
        if (touches.size() >= 2) secondTouch = touches[1].position;
    } else {
        firstTouch = Input::MousePosition();
        secondTouch = secondTouchStart;
    }
}

void SlideController::PhoneStep() {
    const std::vector<Touch> touches = Input::Touches();  // a copy: handlers run in between
    if (touches.empty()) {
        if (lastTouches > 0) Face::OnButtonUp({-10007, -10007});
        isSliding = false;
        isZooming = false;
    } else if (touches.size() > 1) {
        // The starting distance and camera width are saved once per pinch; taking them again on
        // each frame would cancel the zoom. Pointer events are not reported while two fingers are
        // down.
        if (!isZooming) {
            isSliding = false;
            isZooming = true;
            SetTouchesStart();
            zoomDeltaStart = glm::distance(firstTouchStart, secondTouchStart);
            mapWidthStart = CameraController::widthInMeters;
        }
    } else {
        const Touch& t = touches[0];
        Face::OnOver(t.position);
        if (t.phase == TouchPhase::Began) Face::OnButtonDown(t.position);
        // firstTouch still holds the previous frame's point here, since SetTouches runs after this
        // step. The test is on straight distance from the start: from (100, 200) to (104, 203) is
        // 5 pixels, a click; to (105, 205) is about 7.07, not a click.
        if (t.phase == TouchPhase::Ended) {
            Face::OnButtonUp(t.position);
            // On a touch screen the pointer follows the first touch.
            if (glm::distance(firstTouchStart, firstTouch) < kTapSlop) Face::OnClick(Input::MousePosition());
        }
        // Also taken when one finger remains after a pinch: the start point and camera position
        // are saved afresh, so the view does not jump.
        if (t.phase != TouchPhase::Stationary && !isSliding) {
            isZooming = false;
            isSliding = true;
            SetTouchesStart();
            cameraPositionStart = CameraWorldPosition();
        }
    }
}

void SlideController::ComputerStep() {
    const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
    if (h * h + v * v > 0) CameraController::cameraPosition(CameraController::cameraPosition() + Vec2(h, v));
    const Vec2 mouse = Input::MousePosition();
    Face::OnOver(mouse);
    if (Input::GetMouseButtonDown(0)) {
        isSliding = true;
        SetTouchesStart();
        cameraPositionStart = CameraWorldPosition();
        Face::OnButtonDown(mouse);
    }
    if (Input::GetMouseButtonUp(0)) {
        // Cleared before Update reaches the pan, so the frame of the release no longer moves the
        // camera.
        isSliding = false;
        if (glm::distance(firstTouchStart, firstTouch) < kClickSlop) Face::OnClick(mouse);
        Face::OnButtonUp(mouse);
    }
}

void SlideController::Update(float deltaTime) {
    (void)deltaTime;
    // The step must come before the two refreshes below: it compares against the last frame's
    // touch count and touch point.
    if (OnPhone()) PhoneStep();
    else ComputerStep();
    lastTouches = Input::TouchCount();
    SetTouches();
    if ((mode == Mode::Slide || mode == Mode::SlideAndZoom) && isSliding) {
        // Start minus current, so the map follows the finger: a slide from x 300 to 250 gives 50,
        // which moves the camera right.
        delta = firstTouchStart - firstTouch;
        SetCameraPositionX(cameraPositionStart.x + delta.x * frictionDelta);
        SetCameraPositionY(cameraPositionStart.z + delta.y * frictionDelta);
    }
    if ((mode == Mode::Zoom || mode == Mode::SlideAndZoom) && isZooming) {
        zoomDelta = glm::distance(firstTouch, secondTouch);
        // Spreading the fingers narrows the view. With a start width of 40 and a distance growing
        // from 200 to 300 pixels, the request is 40 * (1 - 100 * 0.002) = 32.
        ResizeCamera(mapWidthStart * (1 + (zoomDeltaStart - zoomDelta) * frictionZoom));
    }
}

bool SlideController::SetCameraPositionX(float x) {
    const float W = CameraController::widthInMeters;
    const float L = directedWidth.x, R = directedWidth.y;
    bool unchanged = true;
    // A view at least as wide as the map leaves no room to pan, so the camera goes to the origin
    // and the result is false even if x was already 0.
    if (L + R <= W) {
        x = 0;
        unchanged = false;
    } else if (x > R - W / 2) {
        // The camera centre must stay half a view away from each edge. With L = 10, R = 20 and W =
        // 8 the range is -6 to 16, so 18 becomes 16 and -9 becomes -6.
        x = R - W / 2;
        unchanged = false;
    } else if (-x > L - W / 2) {
        x = -(L - W / 2);
        unchanged = false;
    }
    CameraController::cameraPosition({x, CameraController::cameraPosition().y});
    return unchanged;
}

bool SlideController::SetCameraPositionY(float y) {
    const float H = CameraController::heightInMeters;
    const float B = directedHeight.x, T = directedHeight.y;
    bool unchanged = true;
    if (B + T <= H) {
        y = 0;
        unchanged = false;
    } else if (y > T - H / 2) {
        y = T - H / 2;
        unchanged = false;
    } else if (-y > B - H / 2) {
        y = -(B - H / 2);
        unchanged = false;
    }
    // The other axis is read back and kept, so X and Y can be clamped one after the other.
    CameraController::cameraPosition({CameraController::cameraPosition().x, y});
    return unchanged;
}

void SlideController::ResizeCamera(float w) {
    const float L = directedWidth.x, R = directedWidth.y;
    const float B = directedHeight.x, T = directedHeight.y;
    auto h = [](float width) { return CameraController::GetHeightInMeters(width); };
    const float wmax = CameraController::GetWidthInMeters(std::max(B, T));
    // The order of the cases matters: a view as tall as the map is settled first, even when w is
    // also 19 or less. These three cases replace w and cap it at wmax; the last keeps w and moves
    // the camera instead.
    if (h(w) >= B + T) {
        w = std::min(wmax, std::max(L, R));
    } else if (w <= 19) {
        w = std::min(wmax, 19.0f);
    } else if (w >= L + R) {
        w = std::min(wmax, std::max(L, R));
    } else {
        // Pull the camera in for the new view, one move at a time.
        Vec2 p = CameraController::cameraPosition();
        auto pull = [&](float& axis, float value) {
            axis = value;
            CameraController::cameraPosition(p);
        };
        // With R = 20 and w = 24 the limit is 20 - 12 = 8, so a camera at x 10 is pulled to 8
        // before the view widens.
        if (p.x >= R - w / 2) pull(p.x, R - w / 2);
        if (-p.x >= L - w / 2) pull(p.x, -(L - w / 2));
        if (p.y > T - h(w) / 2) pull(p.y, T - h(w) / 2);
        if (-p.y > B - h(w) / 2) pull(p.y, -(B - h(w) / 2));
    }
    CameraController::ResizeCamera(w);
    // Clamped again after resizing, because the limits depend on the visible size and w may have
    // been replaced above.
    SetCameraPositionX(CameraController::cameraPosition().x);
    SetCameraPositionY(CameraController::cameraPosition().y);
}

}  // namespace Ostrevane
