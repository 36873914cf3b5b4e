// ScrollRect: a scroll view. Dragging inside it moves its content rectangle (usually
// filled by a layout group) vertically and/or horizontally, held so that the content
// covers the viewport; released, it glides on and slows down (inertia). A drag that
// starts on a button inside the list scrolls and cancels that button's click.
//
//   "components": [{"type": "ScrollRect", "fields": {"content": "Canvas/Levels/Viewport/Content",
//                   "viewport": "Canvas/Levels/Viewport", "horizontal": false}}]
#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerDownHandler, public DragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second

    static void Describe(TypeBuilder<ScrollRect>& t);

    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0); }
    // 0 at the left / bottom end, 1 at the right / top end.
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    // Scrolls at once so that the centre of `target` (an element inside the content)
    // comes as near the viewport's centre as the content's ends allow, on the axes
    // that scroll; any glide stops.
    void ScrollToShow(const RectTransform& target);

    void EnginePointerDown(const PointerEventData& e) override;
    void EngineBeginDrag(const PointerEventData& e) override;
    void EngineDrag(const PointerEventData& e) override;
    void EngineEndDrag(const PointerEventData& e) override;
    void EngineLateUpdate() override;

private:
    // The viewport and the content in the content's parent space.
    bool Bounds(Rect& view, Rect& cont) const;
    // How far the content must move to be held in place.
    Vec2 ClampOffset(const Vec2& proposedShift) const;
    Vec2 ScreenToParent(const Vec2& screenDelta) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float v);
    void MoveContent(Vec2 shift);

    bool dragging_ = false;
    Vec2 dragStartScreen_{0}, contentStart_{0}, lastContent_{0}, velocity_{0};
};

}  // namespace engine
