/*
 * Scrolls a content rectangle inside a viewport by drag, glide or direct request. Both rectangles
 * are measured in the space of the content's parent, so a difference between them can be added
 * straight to the content's anchored position. Drags, glides and ScrollToShow go through
 * MoveContent, which applies the axis switches and the end limits. The late update measures
 * velocity while dragging and spends it as a glide after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace engine {

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movementType", &ScrollRect::movementType, {"Unrestricted", "Elastic", "Clamped"});
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
}

// Two opposite corners are enough while the rectangle is not rotated against the space; min and
// abs keep the size positive under mirrored scales.
static Rect RectIn(const RectTransform& r, const Transform& space) {
    auto c = r.WorldCorners();
    Vec3 a = space.InverseTransformPoint(c[0]), b = space.InverseTransformPoint(c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool ScrollRect::Bounds(Rect& view, Rect& cont) const {
    RectTransform* c = content.Get();
    if (!c) return false;
    Object* parent = c->object().ParentPtr();
    if (!parent) return false;
    RectTransform* v = viewport.Get();
    Ref<RectTransform> own;
    if (!v) {
        own = RectTransform::Of(object());
        v = own.Get();
    }
    if (!v) return false;
    view = RectIn(*v, parent->transform());
    cont = RectIn(*c, parent->transform());
    return true;
}

// Returns the correction to add to the shift, not the clamped shift. With a viewport from 0 to 100
// and content 300 long, the content's low edge may lie from -200 to 0; a shift that would put it
// at 20 gets -20.
Vec2 ScrollRect::ClampOffset(const Vec2& shift) const {
    Rect view, cont;
    if (movementType == ScrollMovement::Unrestricted || !Bounds(view, cont)) return Vec2(0);
    Vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        float vmin = a == 0 ? view.x : view.y, vsize = a == 0 ? view.width : view.height;
        float cmin = (a == 0 ? cont.x : cont.y) + shift[a], csize = a == 0 ? cont.width : cont.height;
        float target;
        if (csize <= vsize) {
            // Smaller than the viewport: held at the top (or left) edge.
            target = a == 0 ? vmin : vmin + vsize - csize;
        } else {
            target = Clamp(cmin, vmin + vsize - csize, vmin);
        }
        out[a] = target - cmin;
    }
    return out;
}

Vec2 ScrollRect::ScreenToParent(const Vec2& d) const {
    RectTransform* c = content.Get();
    if (!c || !c->object().ParentPtr()) return d;
    Vec3 s = c->object().ParentPtr()->transform().LossyScale();
    // At scale 2 a drag of 10 pixels becomes 5 units; a zero scale gives no movement instead of a
    // division by zero.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

void ScrollRect::MoveContent(Vec2 shift) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) shift.x = 0;
    if (!vertical) shift.y = 0;
    // The correction is masked too, so a switched-off axis is not moved even to bring it within
    // limits. A zero shift still gets corrected.
    shift += ClampOffset(shift) * Vec2(horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f);
    if (shift == Vec2(0)) return;
    c->SetAnchoredPosition(c->AnchoredPosition() + shift);
}

void ScrollRect::EnginePointerDown(const PointerEventData&) { velocity_ = Vec2(0); }

void ScrollRect::EngineBeginDrag(const PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = Vec2(0);
    dragStartScreen_ = e.pressPosition;  // the content keeps to the finger from the press on
    contentStart_ = lastContent_ = content->AnchoredPosition();
}

void ScrollRect::EngineDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c) return;
    // Measured from the drag's start rather than summed per event, so content held at an end meets
    // the finger again when it comes back.
    Vec2 want = contentStart_ + ScreenToParent(e.position - dragStartScreen_);
    MoveContent(want - c->AnchoredPosition());
}

void ScrollRect::EngineEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::EngineLateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDeltaTime();
    Vec2 now = c->AnchoredPosition();
    if (dragging_) {
        // Smoothed towards the content's real speed: a frame of 0.02 s blends in a fifth of the
        // new value, and holding still lets the velocity fade before release.
        if (dt > 0) velocity_ = Lerp(velocity_, (now - lastContent_) / dt, dt * 10);
    } else if (inertia && glm::length(velocity_) > 1) {
        // The power of dt makes the slowdown independent of frame rate: a rate of 0.25 halves the
        // speed in half a second.
        velocity_ *= std::pow(decelerationRate, dt);
        Vec2 before = c->AnchoredPosition();
        MoveContent(velocity_ * dt);
        // The cutoff is half the expected step: 3 units moved out of 8 zeroes that axis.
        Vec2 moved = c->AnchoredPosition() - before;
        // Held at an end: the glide stops on that axis.
        for (int a = 0; a < 2; ++a)
            if (std::abs(moved[a]) < std::abs(velocity_[a] * dt) * 0.5f) velocity_[a] = 0;
    } else {
        velocity_ = Vec2(0);
        MoveContent(Vec2(0));  // keeps the content held when it or the viewport changed size
    }
    lastContent_ = c->AnchoredPosition();
}

void ScrollRect::ScrollToShow(const RectTransform& target) {
    Rect view, cont;
    RectTransform* c = content.Get();
    if (!c || !Bounds(view, cont)) return;
    Rect t = RectIn(target, c->object().ParentPtr()->transform());
    // Brings the target's centre to the viewport's centre; near the ends MoveContent's limits
    // leave it off centre.
    Vec2 shift(view.x + view.width / 2 - (t.x + t.width / 2), view.y + view.height / 2 - (t.y + t.height / 2));
    velocity_ = Vec2(0);
    MoveContent(shift);
}

float ScrollRect::Normalized(int axis) const {
    Rect view, cont;
    if (!Bounds(view, cont)) return 0;
    float vmin = axis == 0 ? view.x : view.y, vsize = axis == 0 ? view.width : view.height;
    float cmin = axis == 0 ? cont.x : cont.y, csize = axis == 0 ? cont.width : cont.height;
    if (csize <= vsize) return 0;
    // Viewport 0 to 100, content 300 long with its low edge at -50: 50 / 200 = 0.25. Vertically, 0
    // is the bottom and 1 the top.
    return Clamp01((vmin - cmin) / (csize - vsize));
}

void ScrollRect::SetNormalized(int axis, float v) {
    Rect view, cont;
    RectTransform* c = content.Get();
    if (!c || !Bounds(view, cont)) return;
    float vmin = axis == 0 ? view.x : view.y, vsize = axis == 0 ? view.width : view.height;
    float cmin = axis == 0 ? cont.x : cont.y, csize = axis == 0 ? cont.width : cont.height;
    if (csize <= vsize) return;
    // Clamp01 already keeps the target within the limits, so the content is moved without
    // MoveContent, whatever the axis switches say.
    float target = vmin - Clamp01(v) * (csize - vsize);
    Vec2 shift(0);
    shift[axis] = target - cmin;
    c->SetAnchoredPosition(c->AnchoredPosition() + shift);
}

}  // namespace engine
