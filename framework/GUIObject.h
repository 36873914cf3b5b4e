// The GUI of the framework is made of ordinary scene objects: flat textured quads for
// pictures and buttons and 3D text objects for texts, taken from the typed pools
// (GamePullController). A GUI object wraps one of them: it places and sizes it in metres
// on the GUI plane, or in screen pixels anchored to screen edges, attaches it to the
// camera, sets its texture, colour and rotation, makes it clickable, and returns it to
// its pool on Destroy().
//
// Units:
//   - metres on the GUI plane and in the camera's view (CameraController gives the
//     view's size and pixelSize, the metres per screen pixel);
//   - screen pixels for the anchored forms; with useScale every pixel value is first
//     scaled by screen width / 1080 (pixels of a 1080-wide reference screen);
//   - a negative size in metres is in texture pixels: |v| x the texture's width (or
//     height) / 50; -1 is the texture's own size;
//   - layer: an object attached to the camera lies -layer metres in front of it; one in
//     world space lies on the horizontal GUI plane at GUIController::layer (29) + layer.
//     A more negative layer lies farther and is drawn behind.
//
// Every GUI object is made by a static Create (one per constructor form) that returns a
// shared pointer and registers it with GUIController, which keeps it alive until its
// Destroy() (or until the next GUIController drops all registrations). Properties are
// accessor pairs: `name()` reads, `name(value)` writes.
//
//   auto play = framework::GUIButton::Create("Textures/Interface/StartMenu/PlayButton", -1,
//                                            {0, 1}, {-1, -1}, true, [] { StartGame(); });
//   play->isAddictedToCamera(true);
//   play->positionInMeters({0, 1});
//   auto score = framework::GUIText::Create("0", -1, {0, 0}, {0.41f, 0.41f},
//                                           framework::GUIText::FontName::Font0, true, 4, false);
//   play->Destroy();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace framework {

class GUIObject : public std::enable_shared_from_this<GUIObject> {
public:
    virtual ~GUIObject() = default;

    // ---- fields ----
    engine::Ref<engine::Object> _sceneObject;
    bool useScale = false;
    // Distances in (already scaled) screen pixels from a screen edge to the centre.
    std::optional<float> _left, _top, _bottom, _right;
    float layer = 0;
    std::string _textureName;
    // (-1000, -1000): sized in metres, not resized by re-layout.
    engine::Vec2 _sizeInPixels{-1000, -1000};

    // ---- properties ----
    // Logs the warning "GameObject is null" when there is none.
    engine::Ref<engine::Object> sceneObject() const;
    void sceneObject(engine::Ref<engine::Object> o) { _sceneObject = o; }
    bool isStatic() const;
    void isStatic(bool on);
    // The box collider's enable flag (false without one; writes ignored without one).
    bool isClickable() const;
    void isClickable(bool on);
    // Parented to the main camera. Writing true parents it (world pose kept) with an
    // identity local rotation; writing false does nothing.
    bool isAddictedToCamera() const;
    void isAddictedToCamera(bool on);
    std::shared_ptr<engine::Texture> texture() const;
    // None logs the error "Texture is null: <object>::<texture name>" and clears it.
    void texture(std::shared_ptr<engine::Texture> t);
    const std::string& textureName() const { return _textureName; }
    void textureName(const std::string& path);
    // The material's "_Color" ((0, 0, 0, 0) and writes ignored without one).
    engine::Color color() const;
    void color(const engine::Color& c);
    // The z Euler angle of the world rotation (x and y kept on write).
    float rotation() const;
    void rotation(float degrees);
    // Attached to the camera: local (x, y) at -layer in front; else world (x, z) on the plane.
    engine::Vec2 positionInMeters() const;
    void positionInMeters(engine::Vec2 p);
    // The local scale (x, y); negative values are in texture pixels (see above).
    engine::Vec2 sizeInMeters() const;
    void sizeInMeters(engine::Vec2 size);
    engine::Vec2 sizeInPixels() const { return _sizeInPixels; }
    // (-1, -1) takes the texture's size; the result (scaled) is kept for re-layout.
    void sizeInPixels(engine::Vec2 size);
    std::optional<float> left() const { return _left; }
    std::optional<float> top() const { return _top; }
    std::optional<float> right() const { return _right; }
    std::optional<float> bottom() const { return _bottom; }
    // Each side clears the opposite one, then places the object.
    void left(std::optional<float> v);
    void top(std::optional<float> v);
    void right(std::optional<float> v);
    void bottom(std::optional<float> v);

    // Places the centre from the anchored sides (only when both axes are anchored).
    void SetPosition();
    // Re-applies the pixel size in metres (objects with a pixel size only).
    void SetSize();
    // x negates the local scale x; y negates the local scale y (a vertical flip).
    void Mirror(bool x, bool y);
    // Returns the scene object to its pool and unregisters the wrapper.
    virtual void Destroy() = 0;

    // The pixel scale factor: screen width / 1080 with useScale, else 1.
    float ScaleFactor() const;

protected:
    GUIObject() = default;
    engine::Ref<engine::Renderer> RendererOf() const;

private:
    bool warnedNoTextureSize_ = false;
};

// Two vectors are equal when the squared length of their difference is below 1e-10.
bool SameVector(engine::Vec2 a, engine::Vec2 b);

}  // namespace framework
