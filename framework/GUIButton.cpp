/*
 * Builds clickable quads and runs their events. A factory takes a quad from the pool, gives it a
 * frame player, enters the button in GUIController and then applies texture, size, place and
 * callbacks; GUIController later calls the event methods, which pass through Run except for the
 * hover event. Destroy undoes this by returning the quad to its pool and dropping the
 * registration. The alpha form uses its own pool and its own order of steps, so the two forms must
 * not exchange their create and destroy calls.
 */
#include "framework/GUIButton.h"

#include "framework/GUIController.h"
#include "framework/GamePullController.h"

namespace framework {

using namespace engine;
using Ostrevane::GamePullController;
using Ostrevane::GUIController;
using Ostrevane::ObjectAnimation;

namespace {
// The cast is unchecked and holds because the only caller is a GUIButton passing itself. The
// result shares ownership with the existing pointers, so the object must already be held by a
// shared_ptr; a call from a constructor would throw.
std::shared_ptr<GUIButton> AsButton(GUIObject& o) { return std::static_pointer_cast<GUIButton>(o.shared_from_this()); }
}  // namespace

void GUIButton::RegisterButton(Ref<Object> quad) {
    // The quad is stored first because the clickable setting and the registration below both work
    // on _sceneObject.
    _sceneObject = quad;
    animation = ObjectAnimation::Create(quad, false);
    isClickable(true);
    GUIController::Add(_sceneObject, AsButton(*this));
}

void GUIButton::SetCallbacks(Actions::VoidVoid onClick, Actions::VoidVoid onButtonDown, Actions::VoidVoid onButtonUp,
                             Actions::VoidVoid onButtonDownOver) {
    // All four are replaced together, so a callback passed as empty clears the one set before.
    OnClick = std::move(onClick);
    OnButtonDown = std::move(onButtonDown);
    OnButtonUp = std::move(onButtonUp);
    OnButtonDownOver = std::move(onButtonDownOver);
}

std::shared_ptr<GUIButton> GUIButton::Create(bool make) {
    std::shared_ptr<GUIButton> b(new GUIButton());
    // With make false the button has no quad, no frame player and no registration, so it gets no
    // events from GUIController.
    if (make) b->RegisterButton(GamePullController::CreateButton());
    return b;
}

std::shared_ptr<GUIButton> GUIButton::Create(const std::string& texture, float layer, Vec2 position, Vec2 size,
                                             bool isStatic, Actions::VoidVoid onClick, Actions::VoidVoid onButtonDown,
                                             Actions::VoidVoid onButtonUp, Actions::VoidVoid onButtonDownOver) {
    auto b = Create(true);
    b->MetreSteps(texture, layer, position, size, isStatic);
    b->SetCallbacks(std::move(onClick), std::move(onButtonDown), std::move(onButtonUp), std::move(onButtonDownOver));
    return b;
}

std::shared_ptr<GUIButton> GUIButton::Create(const std::string& texture, std::optional<float> left,
                                             std::optional<float> top, std::optional<float> right,
                                             std::optional<float> bottom, float width, float height, float layer,
                                             bool useScale, Actions::VoidVoid onClick, Actions::VoidVoid onButtonDown,
                                             Actions::VoidVoid onButtonUp, Actions::VoidVoid onButtonDownOver) {
    auto b = Create(true);
    b->AnchoredSteps(texture, left, top, right, bottom, width, height, layer, useScale);
    b->SetCallbacks(std::move(onClick), std::move(onButtonDown), std::move(onButtonUp), std::move(onButtonDownOver));
    return b;
}

// Either starts the animation and leaves the handler to it, or calls the handler directly. With a
// name set and a time of 0.1, Load receives -0.1 and the handler waits for the end of the pass.
// With no name, or no frame player, the handler runs before Run returns. A named animation plays
// even when the handler is empty.
void GUIButton::Run(const std::string& animationName, float animationTime, const Actions::VoidVoid& handler) {
    if (!animationName.empty() && animation) {
        animation->Load(animationName, -animationTime);
        animation->Play(-1, handler);
    } else if (handler) {
        handler();
    }
}

void GUIButton::Click() { Run(OnClickAnimation, OnClickAnimationTime, OnClick); }
void GUIButton::ButtonDown() { Run(OnButtonDownAnimation, OnButtonDownAnimationTime, OnButtonDown); }
void GUIButton::ButtonUp() { Run(OnButtonUpAnimation, OnButtonUpAnimationTime, OnButtonUp); }
void GUIButton::ButtonDownOver() {
    // Hover has no animation name or time, so it bypasses Run and tests for an empty callback
    // itself.
    if (OnButtonDownOver) OnButtonDownOver();
}

void GUIButton::Destroy() {
    // The registries may hold the last shared pointers to this button. Without this local one,
    // Remove could delete the object while its own method is still running.
    auto keep = shared_from_this();
    // The quad is also the key in GUIController's dictionary, so a copy is kept for the Remove
    // call at the end.
    Ref<Object> quad = _sceneObject;
    GamePullController::DestroyButton(quad);
    if (animation) animation->Destroy();
    isStatic(false);
    GUIController::Remove(quad, this);
}

// ---------------------------------------------------------------- alpha

std::shared_ptr<GUIButtonAlpha> GUIButtonAlpha::Create() {
    std::shared_ptr<GUIButtonAlpha> b(new GUIButtonAlpha());
    // The pool of CreateButtonAlpha is the one Destroy returns the quad to, through
    // DestroyButtonAlpha.
    b->RegisterButton(GamePullController::CreateButtonAlpha());
    return b;
}

std::shared_ptr<GUIButtonAlpha> GUIButtonAlpha::Create(const std::string& texture, float layer_, Vec2 position,
                                                       Vec2 size, bool isStatic_, Actions::VoidVoid onClick,
                                                       Actions::VoidVoid onButtonDown, Actions::VoidVoid onButtonUp,
                                                       Actions::VoidVoid onButtonDownOver) {
    auto b = Create();
    b->layer = layer_;
    // Written out instead of calling MetreSteps, which sets the texture before the size. Swapping
    // the two would change what a negative size such as {-1, -1} measures.
    b->sizeInMeters(size);
    b->isStatic(isStatic_);
    b->textureName(texture);
    b->positionInMeters(position);
    b->SetCallbacks(std::move(onClick), std::move(onButtonDown), std::move(onButtonUp), std::move(onButtonDownOver));
    b->isClickable(true);
    return b;
}

std::shared_ptr<GUIButtonAlpha> GUIButtonAlpha::Create(const std::string& texture, std::optional<float> left,
                                                       std::optional<float> top, std::optional<float> right,
                                                       std::optional<float> bottom, float width, float height,
                                                       float layer_, bool useScale_) {
    // Does not go through Create(), because that registers at once. Here the button enters
    // GUIController only after its last setter, so no camera pass can reach it half configured.
    // Its callbacks stay empty until the caller assigns the public members.
    std::shared_ptr<GUIButtonAlpha> b(new GUIButtonAlpha());
    b->_sceneObject = GamePullController::CreateButtonAlpha();
    b->animation = ObjectAnimation::Create(b->_sceneObject, false);
    b->useScale = useScale_;
    b->layer = layer_;
    b->textureName(texture);
    b->sizeInPixels({width, height});
    b->SetSides(left, top, right, bottom);
    b->isClickable(true);
    GUIController::Add(b->_sceneObject, b);
    return b;
}

void GUIButtonAlpha::Destroy() {
    auto keep = shared_from_this();
    Ref<Object> quad = _sceneObject;
    // Overrides the base version so that the quad goes back to the alpha pool it was taken from.
    GamePullController::DestroyButtonAlpha(quad);
    if (animation) animation->Destroy();
    GUIController::Remove(quad, this);
}

}  // namespace framework
