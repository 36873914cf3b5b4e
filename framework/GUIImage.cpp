/*
 * Creates textured quads, places them and hands them back. Each factory first takes a quad from a
 * pool and registers the wrapper with GUIController, then applies one of two step sequences:
 * metres with a position, or pixels with anchored sides. GUIButton reuses both sequences. The
 * alpha form draws from two pools and remembers which one, since Destroy must return the quad to
 * the same pool.
 */
#include "framework/GUIImage.h"

#include "framework/GUIController.h"
#include "framework/GamePullController.h"

namespace framework {

using namespace engine;
using Ostrevane::GamePullController;
using Ostrevane::GUIController;

// Needs a wrapper already owned by a shared_ptr, because shared_from_this throws otherwise; the
// factories therefore construct first and register afterwards. Images join only the object list,
// not the button dictionary.
void GUIImage::Register() {
    _sceneObject = GamePullController::CreateImage();
    GUIController::Add(shared_from_this());
    isClickable(false);
}

void GUIImage::MetreSteps(const std::string& texture, float layer_, Vec2 position, Vec2 size, bool isStatic_) {
    layer = layer_;
    isStatic(isStatic_);
    // The texture comes before the size because a negative size is measured from the texture the
    // quad has at that moment.
    textureName(texture);
    sizeInMeters(size);
    positionInMeters(position);
}

void GUIImage::SetSides(std::optional<float> l, std::optional<float> t, std::optional<float> r,
                        std::optional<float> b) {
    // Tests whether a value is present, not whether it is nonzero: a side of 0 is applied, an
    // empty one leaves its setter uncalled. With left 20 and top 0 given, just those two setters
    // run.
    if (l) left(l);
    if (t) top(t);
    if (r) right(r);
    if (b) bottom(b);
}

void GUIImage::AnchoredSteps(const std::string& texture, std::optional<float> l, std::optional<float> t,
                             std::optional<float> r, std::optional<float> b, float width, float height, float layer_,
                             bool useScale_) {
    // Scale and layer are stored first so that they are in place when the pixel size and the sides
    // are set.
    useScale = useScale_;
    layer = layer_;
    textureName(texture);
    sizeInPixels({width, height});
    SetSides(l, t, r, b);
}

std::shared_ptr<GUIImage> GUIImage::Create(bool make) {
    std::shared_ptr<GUIImage> g(new GUIImage());
    // With make false the wrapper has no quad and is not registered, so it takes no part in camera
    // updates.
    if (make) g->Register();
    return g;
}

std::shared_ptr<GUIImage> GUIImage::Create(const std::string& texture, float layer, Vec2 position, Vec2 size,
                                           bool isStatic) {
    auto g = Create(true);
    g->MetreSteps(texture, layer, position, size, isStatic);
    return g;
}

std::shared_ptr<GUIImage> GUIImage::Create(const std::string& texture, std::optional<float> left,
                                           std::optional<float> top, std::optional<float> right,
                                           std::optional<float> bottom, float width, float height, float layer,
                                           bool useScale) {
    auto g = Create(true);
    g->AnchoredSteps(texture, left, top, right, bottom, width, height, layer, useScale);
    return g;
}

void GUIImage::Destroy() {
    // Keeps the wrapper alive to the end of the method, as Remove may release the last other
    // shared pointer to it.
    auto keep = shared_from_this();
    GamePullController::DestroyImage(_sceneObject);
    isStatic(false);
    GUIController::Remove(this);
}

// ---------------------------------------------------------------- alpha

void GUIImageAlpha::RegisterAlpha(bool expensive) {
    _sceneObject = expensive ? GamePullController::CreateImageAlphaExpensive() : GamePullController::CreateImageAlpha();
    // Remembered for Destroy, which has no other way to tell the two pools apart.
    isExpensive = expensive;
    GUIController::Add(shared_from_this());
}

std::shared_ptr<GUIImageAlpha> GUIImageAlpha::Create(bool isExpensive) {
    std::shared_ptr<GUIImageAlpha> g(new GUIImageAlpha());
    g->RegisterAlpha(isExpensive);
    return g;
}

std::shared_ptr<GUIImageAlpha> GUIImageAlpha::Create(const std::string& texture, float layer, Vec2 position,
                                                     Vec2 size, bool isStatic, bool isExpensive) {
    // The flag picks the pool only; the steps that follow are the same for both kinds.
    auto g = Create(isExpensive);
    g->MetreSteps(texture, layer, position, size, isStatic);
    return g;
}

std::shared_ptr<GUIImageAlpha> GUIImageAlpha::Create(const std::string& texture, std::optional<float> left,
                                                     std::optional<float> top, std::optional<float> right,
                                                     std::optional<float> bottom, float width, float height,
                                                     float layer, bool useScale, bool isExpensive) {
    auto g = Create(isExpensive);
    g->AnchoredSteps(texture, left, top, right, bottom, width, height, layer, useScale);
    return g;
}

void GUIImageAlpha::Destroy() {
    auto keep = shared_from_this();
    // A quad returned to the other pool could later be handed out as the wrong kind.
    if (isExpensive) GamePullController::DestroyImageAlphaExpensive(_sceneObject);
    else GamePullController::DestroyImageAlpha(_sceneObject);
    GUIController::Remove(this);
}

}  // namespace framework
