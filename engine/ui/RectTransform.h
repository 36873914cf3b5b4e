// RectTransform: the rectangle of a UI element, placed inside its parent's rectangle by
// anchors, a pivot, an anchored position and a size delta.
//
// The object's Transform stays the one source of its pose: the anchored position is a
// view of the local position (local x, y minus the anchor reference point), so tweening
// either one moves the same element. When the parent's rectangle changes (a layout
// group, a content-size fitter), the layout pass shifts the local position so that the
// anchored position stays what it was.
//
//   auto r = o->AddComponent<RectTransform>();
//   r->SetAnchors({0.5f, 1}, {0.5f, 1});   // top centre of the parent
//   r->SetSize({300, 120});
//   r->SetAnchoredPosition({0, -100});
//   Rect local = r->GetRect();              // around the pivot, in local units
#pragma once

#include <array>

#include "engine/core/Core.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // scene data; kept in step with the transform at run time
    Vec2 sizeDelta{100, 100};

    static void Describe(TypeBuilder<RectTransform>& t);
    static Ref<RectTransform> Of(const Object& o) { return o.GetComponent<RectTransform>(); }

    // ---- placement ----
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& p);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& p);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vec2& s) { sizeDelta = s; }
    // The rectangle's size (anchor span times the parent's size, plus the size delta).
    Vec2 Size() const;
    // Sets the size delta so that the rectangle has this size.
    void SetSize(const Vec2& size);
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own local space: x, y from the pivot (negative) and the size.
    Rect GetRect() const;
    // The parent's rectangle in the parent's local space (zero without a UI parent).
    Rect ParentRect() const;
    // Where the pivot sits in the parent's space when the anchored position is zero.
    Vec2 AnchorReference() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;

    // The canvas this element is drawn by (nearest in the parents), none outside a canvas.
    Ref<Canvas> OwningCanvas() const;

    // Places this rectangle at (x, y, w, h) of the parent's rectangle, measured from its
    // lower-left corner, leaving the anchors alone (layout groups use this).
    void PlaceInParent(const Rect& r);

    // Takes the place the scene data gives (anchored position, or a clone's pose) now
    // instead of at creation; either way it happens once. Code that moves an element
    // before the element's own creation hook has run (from a parent's creation hook,
    // say) calls it first, so that the element's creation does not undo the move.
    void Sync();

    // ---- engine ----
    void EngineCreate() override { Sync(); }
    void EngineCloned(const Component& source, const RemapContext& remap) override;
    void EngineDumpState(json& fields) const override;
    // Keeps the anchored position when the anchor reference moved (the layout pass).
    void FollowAnchors();

private:
    Vec2 appliedRef_{0};
    bool refValid_ = false;
    bool synced_ = false;       // the transform holds the pose
    bool cloned_ = false;
    bool fromLiveClone_ = false;
    Vec2 cloneSourceLocal_{0};
};

}  // namespace engine
