/*
 * Places, sizes, colours and textures the scene object that a GUI wrapper holds. Pixel values are
 * scaled when they are written, stored already scaled, and turned into metres with the camera's
 * pixelSize; SetPosition() and SetSize() repeat that last step from the stored values when the
 * view changes. Everything position-related first asks whether the object is a child of the main
 * camera, because that decides between the camera's own frame and the horizontal world plane. So
 * useScale, layer and the camera attachment have to be set before the sizes and positions that
 * depend on them.
 */
#include "framework/GUIObject.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/render/Camera.h"
#include "framework/CameraController.h"
#include "framework/GUIController.h"
#include "framework/ResourcesController.h"

namespace framework {

using namespace engine;
using Ostrevane::CameraController;
using Ostrevane::GUIController;

// The bound is on the squared length, so vectors less than 0.00001 apart count as equal. This lets
// the markers (-1, -1) and (-1000, -1000) be recognised without exact float comparison.
bool SameVector(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

// The cast keeps the division in floating point. With a 1080-wide reference, a 540-wide screen
// gives 0.5, so a distance of 100 is stored as 50.
float GUIObject::ScaleFactor() const {
    return useScale ? float(Screen::Width()) / GUIController::GUIBackgroundWidth : 1.0f;
}

// Logs on a missing object, so it serves mainly the writers; plain reads such as rotation() and
// isStatic() test _sceneObject directly and return a default in silence.
Ref<Object> GUIObject::sceneObject() const {
    if (!_sceneObject) Log::Warning("GameObject is null");
    return _sceneObject;
}

Ref<Renderer> GUIObject::RendererOf() const {
    return _sceneObject ? _sceneObject->GetComponent<Renderer>() : Ref<Renderer>();
}

bool GUIObject::isStatic() const { return _sceneObject && _sceneObject->IsStatic(); }
void GUIObject::isStatic(bool on) {
    if (auto o = sceneObject()) o->SetStatic(on);
}

bool GUIObject::isClickable() const {
    auto box = _sceneObject ? _sceneObject->GetComponent<BoxCollider3D>() : Ref<BoxCollider3D>();
    return box && box->Enabled();
}
void GUIObject::isClickable(bool on) {
    if (auto o = sceneObject())
        if (auto box = o->GetComponent<BoxCollider3D>()) box->SetEnabled(on);
}

bool GUIObject::isAddictedToCamera() const {
    auto cam = Camera::Main();
    return _sceneObject && cam && _sceneObject->ParentPtr() == &cam->object();
}
void GUIObject::isAddictedToCamera(bool on) {
    if (!on) return;
    auto o = sceneObject();
    auto cam = Camera::Main();
    if (!o || !cam) return;
    // The world pose is kept while the parent changes, then the local rotation is cleared so that
    // the object is aligned with the camera's axes. Its local position is still whatever the old
    // world place gives, until a position is written.
    o->SetParent(Ref<Object>(&cam->object()), true);
    o->transform().SetLocalRotation(Quat(1, 0, 0, 0));
}

std::shared_ptr<Texture> GUIObject::texture() const {
    auto r = RendererOf();
    if (!r) return nullptr;
    const auto& m = r->CurrentMaterial();
    return m ? m->mainTexture : nullptr;
}

void GUIObject::texture(std::shared_ptr<Texture> t) {
    auto o = sceneObject();
    if (!t) Log::Error("Texture is null: " + (o ? o->Name() : std::string("(none)")) + "::" + _textureName);
    auto r = RendererOf();
    if (!r) return;
    // A null texture gets this far on purpose: after the error is logged it is assigned like any
    // other and clears the picture.
    if (const auto& m = r->material()) m->mainTexture = std::move(t);
}

void GUIObject::textureName(const std::string& path) {
    // The name is stored before loading, because the error for a null texture prints _textureName
    // and should show the path just asked for.
    _textureName = path;
    texture(Ostrevane::ResourcesController::Load<Texture>(path));
}

Color GUIObject::color() const {
    auto r = RendererOf();
    if (!r) return Color(0, 0, 0, 0);
    const auto& m = r->CurrentMaterial();
    if (!m || !m->HasProperty("_Color")) return Color(0, 0, 0, 0);
    return m->GetColor("_Color");
}
void GUIObject::color(const Color& c) {
    auto r = RendererOf();
    if (!r) return;
    const auto& shared = r->CurrentMaterial();
    // The property is checked on the current material first, so material() is not called when
    // there is no colour to write.
    if (!shared || !shared->HasProperty("_Color")) return;
    r->material()->SetColor("_Color", c);
}

float GUIObject::rotation() const { return _sceneObject ? _sceneObject->transform().EulerAngles().z : 0.0f; }
void GUIObject::rotation(float degrees) {
    auto o = sceneObject();
    if (!o) return;
    // All three angles are read and written back together, so only z changes.
    Vec3 e = o->transform().EulerAngles();
    e.z = degrees;
    o->transform().SetEulerAngles(e);
}

Vec2 GUIObject::positionInMeters() const {
    if (!_sceneObject) return {0, 0};
    const Transform& t = _sceneObject->transform();
    // The camera's frame uses x and y across the view, while the world GUI plane is horizontal:
    // there the second coordinate is world z, and world y is the height given by the layer.
    if (isAddictedToCamera()) return {t.LocalPosition().x, t.LocalPosition().y};
    Vec3 p = t.Position();
    return {p.x, p.z};
}
void GUIObject::positionInMeters(Vec2 p) {
    auto o = sceneObject();
    if (!o) return;
    // Layer -1 becomes local z = 1, in front of the camera; in the world, with the plane at 29,
    // the same layer gives height 28. The layer is read only here, so changing it moves nothing
    // until a position is written again.
    if (isAddictedToCamera()) o->transform().SetLocalPosition({p.x, p.y, -layer});
    else o->transform().SetPosition({p.x, GUIController::layer + layer, p.y});
}

Vec2 GUIObject::sizeInMeters() const {
    if (!_sceneObject) return {0, 0};
    Vec3 s = _sceneObject->transform().LocalScale();
    return {s.x, s.y};
}
void GUIObject::sizeInMeters(Vec2 size) {
    if (!_sceneObject) return;
    if (size.x < 0 || size.y < 0) {
        // Texture pixels (50 per metre). Without a texture the size counts as 0 x 0.
        auto t = texture();
        if (!t && !warnedNoTextureSize_) {
            warnedNoTextureSize_ = true;
            Log::Warning("No texture to size " + _sceneObject->Name() + " from: its size is 0 x 0");
        }
        float w = t ? float(t->Width()) : 0.0f, h = t ? float(t->Height()) : 0.0f;
        // Each axis is converted on its own, and dividing by -50 turns the sign positive. A width
        // of -1 with a 200-pixel texture gives 4 metres, and -0.5 gives 2; a positive height
        // beside it stays in metres.
        if (size.x < 0) size.x = size.x * w / -50.0f;
        if (size.y < 0) size.y = size.y * h / -50.0f;
    }
    _sceneObject->transform().SetLocalScale({size.x, size.y, 1});
}

void GUIObject::sizeInPixels(Vec2 size) {
    const float f = ScaleFactor();
    // Only the pair (-1, -1) means the texture's own size here. A 200 x 100 texture with a factor
    // of 0.5 is kept as 100 x 50, and with a pixelSize of 0.01 becomes 1 x 0.5 metres.
    if (SameVector(size, {-1, -1})) {
        auto t = texture();
        if (!t && !warnedNoTextureSize_) {
            warnedNoTextureSize_ = true;
            Log::Warning("No texture to size " + (_sceneObject ? _sceneObject->Name() : std::string("(none)")) +
                         " from: its size is 0 x 0");
        }
        size = t ? Vec2(float(t->Width()), float(t->Height())) : Vec2(0, 0);
    }
    _sizeInPixels = f * size;
    if (!SameVector(_sizeInPixels, {-1000, -1000})) sizeInMeters(CameraController::pixelSize * _sizeInPixels);
}

// Passing no value clears both horizontal sides, which leaves the axis without an anchor;
// SetPosition() then leaves the object where it is.
void GUIObject::left(std::optional<float> v) {
    _left = v ? std::optional<float>(ScaleFactor() * *v) : std::nullopt;
    _right.reset();
    SetPosition();
}
void GUIObject::right(std::optional<float> v) {
    _right = v ? std::optional<float>(ScaleFactor() * *v) : std::nullopt;
    _left.reset();
    SetPosition();
}
void GUIObject::top(std::optional<float> v) {
    _top = v ? std::optional<float>(ScaleFactor() * *v) : std::nullopt;
    _bottom.reset();
    SetPosition();
}
void GUIObject::bottom(std::optional<float> v) {
    _bottom = v ? std::optional<float>(ScaleFactor() * *v) : std::nullopt;
    _top.reset();
    SetPosition();
}

void GUIObject::SetPosition() {
    // A camera-attached object is placed in the camera's own frame, so that it keeps its
    // screen place wherever the camera goes; one on the GUI plane around the camera.
    const Vec2 c = isAddictedToCamera() ? Vec2(0, 0) : CameraController::cameraPosition();
    const float W = CameraController::widthInMeters, H = CameraController::heightInMeters;
    const float p = CameraController::pixelSize;
    std::optional<float> x, y;
    // With a view 10 metres wide centred on 0 and a pixelSize of 0.01, left = 100 puts the centre
    // at -5 + 1 = -4, and right = 100 puts it at 5 - 1 = 4. If both sides of an axis are set,
    // right overrides left and bottom overrides top, being assigned later.
    if (_left) x = c.x - W / 2 + p * *_left;
    if (_right) x = c.x + W / 2 - p * *_right;
    if (_top) y = c.y + H / 2 - p * *_top;
    if (_bottom) y = c.y - H / 2 + p * *_bottom;
    if (x && y) positionInMeters({*x, *y});
}

// The stored size already includes the scale factor, so it must not be applied again here; only
// pixelSize may have changed.
void GUIObject::SetSize() {
    if (!SameVector(_sizeInPixels, {-1000, -1000})) sizeInMeters(CameraController::pixelSize * _sizeInPixels);
}

// Flips relative to the present state, so a second call with the same flags undoes the first.
// Writing a positive size afterwards also drops the flip, since it replaces the local scale.
void GUIObject::Mirror(bool x, bool y) {
    auto o = sceneObject();
    if (!o) return;
    Vec3 s = o->transform().LocalScale();
    if (x) s.x = -s.x;
    if (y) s.y = -s.y;
    o->transform().SetLocalScale(s);
}

}  // namespace framework
