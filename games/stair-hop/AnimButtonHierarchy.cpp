/*
 * Slides groups of screen elements in and out with tweens. Two shared helpers walk the children of
 * a group, send alternate ones to opposite sides and report each finished child to a callback,
 * which switches the buttons or hides the group and puts the child back in place. The score and
 * the touch hints wait for the canvas manager's transition event and drop it on the first call,
 * whereas the button group moves when its methods are called. The components' callbacks hold a Ref
 * to their owner and test it, as a tween ends long after the call that began it.
 */
#include "games/stair-hop/AnimButtonHierarchy.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "games/stair-hop/ButtonAnimation.h"
#include "games/stair-hop/CanvasManager.h"
#include "games/stair-hop/InputTouch.h"
#include "games/stair-hop/PlayerManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

// Anchored positions are in canvas units, so pixels are divided by the canvas scale: 1080 pixels
// at a scale of 1.5 are 720 units. An element outside a canvas uses a scale of 1.
Vec2 ScreenInCanvasUnits(const Object& element) {
    float scale = 1;
    if (auto rect = element.GetComponent<RectTransform>())
        if (auto canvas = rect->OwningCanvas()) scale = canvas->ScaleFactor();
    // Written as a negation so that a NaN is caught along with zero and negative scales.
    if (!(scale > 0)) scale = 1;
    return {float(Screen::Width()) / scale, float(Screen::Height()) / scale};
}

namespace {

// Twice the screen width, on the side of child k, in whole pixels.
float Offscreen(const Object& child, int k) {
    // For a width of 720 units, child 0 goes to 1440 and child 1 to -1440.
    return std::round(ScreenInCanvasUnits(child).x) * 2 * (k % 2 == 0 ? 1 : -1);
}

// Every child of `o` slides in from off screen to where it stands.
template <class F>
void SlideIn(Object& o, float delay, Component* link, F&& onChildDone) {
    int k = 0;
    for (Object* child : o.Children()) {
        auto rect = child->GetComponent<RectTransform>();
        // Counted before the skip below, so a child without a RectTransform still uses up a side
        // and the others keep theirs.
        int index = k++;
        if (!rect) continue;
        // The group's enable hook runs before its children's creation hooks.
        rect->Sync();
        // Whatever position is read here becomes the target of the slide, so it must be taken
        // before the child is moved off screen, and the child has to stand in its place when the
        // call is made.
        Vec2 home = rect->AnchoredPosition();
        rect->SetAnchoredX(Offscreen(*child, index));
        Tweens::AnchorPosX(*rect, home.x, 1)
            .SetDelay(delay)
            .SetEase(Ease::OutBack, kSlideOvershoot)
            .SetLink(link)
            .OnComplete(onChildDone);
    }
}

// Every child of `o` slides out; `onChildDone(child, home)` runs at each end.
template <class F>
void SlideOut(Object& o, float delay, Ease ease, Component* link, F&& onChildDone) {
    int k = 0;
    for (Object* child : o.Children()) {
        auto rect = child->GetComponent<RectTransform>();
        int index = k++;
        if (!rect) continue;
        rect->Sync();
        Vec2 home = rect->AnchoredPosition();
        Tweens::AnchorPosX(*rect, Offscreen(*child, index), 1)
            .SetDelay(delay)
            .SetEase(ease, kSlideOvershoot)
            .SetLink(link)
            .OnComplete([rect, home, onChildDone] { onChildDone(rect, home); });
    }
}

}  // namespace

// ---- AnimButtonHierarchy ----

void AnimButtonHierarchy::Describe(TypeBuilder<AnimButtonHierarchy>& t) {
    t.Field("delay", &AnimButtonHierarchy::delay);
    t.Method("DoAnimIn", &AnimButtonHierarchy::DoAnimIn);
    t.Method("DoAnimOut", &AnimButtonHierarchy::DoAnimOut);
}

void AnimButtonHierarchy::SetButtons(bool interactable, bool includeInactive) {
    for (auto& b : object().GetComponentsInChildren<ButtonAnimation>(includeInactive)) b->interactable = interactable;
}

void AnimButtonHierarchy::DoAnimIn() {
    SetButtons(false, false);
    Ref<AnimButtonHierarchy> self(this);
    // The first child to arrive makes every button of the group live.
    SlideIn(object(), delay, this, [self] {
        // Runs again for every further child, with the same values and so the same outcome.
        // Inactive buttons are included here, though the call that switched them off took just the
        // active ones.
        if (self) self->SetButtons(true, true);
    });
}

void AnimButtonHierarchy::DoAnimOut() {
    SetButtons(false, true);
    Ref<AnimButtonHierarchy> self(this);
    SlideOut(object(), delay, Ease::OutBack, this, [self](const Ref<RectTransform>& rect, Vec2 home) {
        if (!self) return;
        // The tweens share one delay and one length, so the first to finish can hide the whole
        // group. Hiding comes before the jump home, which would otherwise show. Without that jump
        // the next DoAnimIn would take the off-screen spot as its target.
        self->object().SetActive(false);
        if (rect) rect->SetAnchoredPosition(home);
        // The group has just been made inactive, so the search must include inactive objects to
        // find its buttons.
        self->SetButtons(false, true);
    });
}

// ---- AnimationScore ----

void AnimationScore::Describe(TypeBuilder<AnimationScore>& t) {
    t.Field("delay", &AnimationScore::delay);
    t.Method("DoAnimIn", &AnimationScore::DoAnimIn);
}

void AnimationScore::EngineStart() { CanvasManager::OnAnimationTransitionOutStart.Add(this, &AnimationScore::DoAnimIn); }

// Covers a component disabled before the event came, which would otherwise stay subscribed.
void AnimationScore::EngineDisable() {
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &AnimationScore::DoAnimIn);
}

void AnimationScore::DoAnimIn() {
    // Once a scene.
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &AnimationScore::DoAnimIn);
    auto rect = object().GetComponent<RectTransform>();
    if (!rect) return;
    rect->Sync();
    float home = rect->AnchoredPosition().y;
    // The start does not depend on the home height: a 1920 pixel screen at a scale of 1.5 gives y
    // = 2560. Only y is touched, so the element drops straight down.
    rect->SetAnchoredY(2 * ScreenInCanvasUnits(object()).y);
    Tweens::AnchorPosY(*rect, home, 1).SetDelay(delay).SetEase(Ease::OutBack, kSlideOvershoot).SetLink(this);
}

// ---- AnimationTextTuto ----

void AnimationTextTuto::Describe(TypeBuilder<AnimationTextTuto>& t) {
    t.Field("delay", &AnimationTextTuto::delay);
    t.Field("textLeft", &AnimationTextTuto::textLeft);
    t.Field("textRight", &AnimationTextTuto::textRight);
    t.Field("firstTouchDone", &AnimationTextTuto::firstTouchDone);
    t.Method("DoAnimIn", &AnimationTextTuto::DoAnimIn);
    t.Method("DoAnimOut", &AnimationTextTuto::DoAnimOut);
}

void AnimationTextTuto::EngineEnable() {
    InputTouch::OnTouchLeft.Add(this, &AnimationTextTuto::OnTouchLeft);
    InputTouch::OnTouchRight.Add(this, &AnimationTextTuto::OnTouchRight);
    // DoAnimIn removes this handler when it runs, and enabling the object again puts it back, so
    // the hints can slide in once for each time they are enabled.
    CanvasManager::OnAnimationTransitionOutStart.Add(this, &AnimationTextTuto::DoAnimIn);
}

void AnimationTextTuto::EngineDisable() {
    InputTouch::OnTouchLeft.Remove(this, &AnimationTextTuto::OnTouchLeft);
    InputTouch::OnTouchRight.Remove(this, &AnimationTextTuto::OnTouchRight);
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &AnimationTextTuto::DoAnimIn);
}

void AnimationTextTuto::DoAnimIn() {
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &AnimationTextTuto::DoAnimIn);
    SlideIn(object(), delay, this, [] {});
}

// Shrinks the hint to 0.8 and then restores it, each step taking half the player's animation time,
// or 0.06 s without a player manager. The second tween starts from the end of the first, so the
// two do not pull at the scale together.
void AnimationTextTuto::Pulse(const Ref<RectTransform>& hint) {
    if (hint) {
        float half = (playerManager() ? playerManager()->animTime : 0.12f) * 0.5f;
        Ref<Object> o(&hint->object());
        Ref<AnimationTextTuto> self(this);
        Tweens::Scale(o, 0.8f, half).SetEase(Ease::OutBack, kSlideOvershoot).SetLink(this).OnComplete([o, half, self] {
            if (o) Tweens::Scale(o, 1.0f, half).SetEase(Ease::InBack, kSlideOvershoot).SetLink(self.Get());
        });
    }
    // Stands outside the hint test, so a call without a hint counts as the first touch too. The
    // flag keeps later touches from scheduling the exit again.
    if (!firstTouchDone) {
        firstTouchDone = true;
        // The method is named by a string, so renaming it means changing this text and the one in
        // Describe together.
        Invoke(this, "DoAnimOut", 2);
    }
}

void AnimationTextTuto::DoAnimOut() {
    Ref<AnimationTextTuto> self(this);
    SlideOut(object(), delay, Ease::InBack, this, [self](const Ref<RectTransform>& rect, Vec2 home) {
        if (!self) return;
        // As with the button group, hiding comes first and the children then go back unseen, ready
        // for another slide in.
        self->object().SetActive(false);
        if (rect) rect->SetAnchoredPosition(home);
    });
}

}  // namespace Torvanel::Plimsor
