// Camera: renders the scene in orthographic or perspective mode into its viewport
// rectangle of the logical screen. Every enabled camera renders, in increasing depth.
// The main camera is the enabled camera tagged "MainCamera" that comes first in scene
// order.
//
// Screen points are pixels with a lower-left origin; their z is the distance in front
// of the camera along its view direction. Viewport points are 0..1 of the camera's
// rectangle.
//
//   Ref<Camera> cam = Camera::Main();
//   Vec3 w = cam->ScreenToWorldPoint({540, 960, 10});
//   Ray r = cam->ScreenPointToRay(Input::MousePosition());
//   cam->orthographicSize = 8;
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;
    int cullingMask = -1;       // layers drawn (bit per layer)
    Rect rect{0, 0, 1, 1};      // viewport in fractions of the screen

    static void Describe(TypeBuilder<Camera>& t);

    static Ref<Camera> Main();
    // Enabled cameras on active objects, in increasing depth (scene order on ties).
    static std::vector<Ref<Camera>> AllCameras();

    float Aspect() const;
    Rect PixelRect() const;
    int PixelWidth() const { return int(PixelRect().width); }
    int PixelHeight() const { return int(PixelRect().height); }
    float OrthographicHeight() const { return orthographicSize * 2; }
    float OrthographicWidth() const { return orthographicSize * 2 * Aspect(); }

    Mat4 ViewMatrix() const;        // world -> camera (x right, y up, z forward)
    Mat4 ProjectionMatrix() const;  // camera -> clip
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;

    // Frustum test of world bounds (near and far planes included).
    bool Sees(const Bounds& worldBounds) const;
    bool Renders(int layer) const { return (uint32_t(cullingMask) >> (layer & 31)) & 1u; }

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDumpState(json& fields) const override;
};

// The point of a UI rectangle's plane under a screen point, in the rectangle's local
// space. With no camera the rectangle is in screen pixels (an overlay canvas). False
// when the ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const Transform& rect, const Vec2& screen, const Camera* camera, Vec2& local);
// The world point on the rectangle's plane under a screen point.
bool ScreenPointToWorldPointInRectangle(const Transform& rect, const Vec2& screen, const Camera* camera, Vec3& world);

// Position of an object in scene order (survivors, scene roots, run-time roots; depth
// first), for stable ordering of cameras and draws.
bool ComesBeforeInScene(const Object& a, const Object& b);

}  // namespace engine
