/*
 * Works out a UI rectangle from anchors, pivot and size delta, and ties its anchored position to
 * the Transform's local position. Sizes and anchor references are computed afresh up the parent
 * chain. Methods that place the element record the reference they used, and FollowAnchors later
 * shifts the element by however far that reference has moved. Sync decides once whether scene data
 * or the Transform gives the starting place.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
}

// Looks only at the direct parent: without a RectTransform there, the rectangle is zero and
// anchors add nothing to size or position.
Rect RectTransform::ParentRect() const {
    Object* p = object().ParentPtr();
    if (!p) return {};
    if (auto pr = Of(*p)) return pr->GetRect();
    return {};
}

// A parent rectangle of (-200, -100, 400, 200) with both anchors at (0.5, 1) gives (0, 100); the
// pivot matters only where the anchors are apart.
Vec2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    Vec2 amin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    Vec2 amax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    return amin + (amax - amin) * pivot;
}

Vec2 RectTransform::Size() const {
    Rect p = ParentRect();
    return Vec2{(anchorMax.x - anchorMin.x) * p.width, (anchorMax.y - anchorMin.y) * p.height} + sizeDelta;
}

// Inverse of Size(): under a parent 400 wide with anchors 0 to 1, a width of 300 stores -100. The
// local position is untouched, so the rectangle resizes around its pivot.
void RectTransform::SetSize(const Vec2& size) {
    Rect p = ParentRect();
    sizeDelta = size - Vec2{(anchorMax.x - anchorMin.x) * p.width, (anchorMax.y - anchorMin.y) * p.height};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 s = Size();
    s[axis == 0 ? 0 : 1] = size;
    SetSize(s);
}

Rect RectTransform::GetRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec3& lp = transform().LocalPosition();
    return Vec2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vec2& p) {
    Vec2 ref = AnchorReference();
    Vec3 lp = transform().LocalPosition();
    transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
    appliedRef_ = ref;
    refValid_ = true;
    anchoredPosition = p;
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    // Read before the anchors change, because it is measured from the old reference.
    Vec2 ap = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(const Vec2& p) {
    Vec2 ap = AnchoredPosition();
    pivot = p;
    SetAnchoredPosition(ap);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    const Mat4& m = transform().LocalToWorld();
    auto w = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    return {w(r.x, r.y), w(r.x, r.YMax()), w(r.XMax(), r.YMax()), w(r.XMax(), r.y)};
}

Vec3 RectTransform::WorldCenter() const {
    Rect r = GetRect();
    Vec2 c = r.Center();
    return Vec3(transform().LocalToWorld() * Vec4(c.x, c.y, 0, 1));
}

Ref<Canvas> RectTransform::OwningCanvas() const { return object().GetComponentInParent<Canvas>(); }

void RectTransform::PlaceInParent(const Rect& r) {
    Rect p = ParentRect();
    SetSize({r.width, r.height});
    Vec3 lp = transform().LocalPosition();
    // Parent left -200, x 10, width 100 and pivot 0.5 put the pivot at -140.
    transform().SetLocalPosition({p.x + r.x + pivot.x * r.width, p.y + r.y + pivot.y * r.height, lp.z});
    appliedRef_ = AnchorReference();
    refValid_ = true;
    anchoredPosition = AnchoredPosition();
}

void RectTransform::FollowAnchors() {
    Vec2 ref = AnchorReference();
    if (!refValid_) {
        appliedRef_ = ref;
        refValid_ = true;
    } else if (ref != appliedRef_) {
        Vec3 lp = transform().LocalPosition();
        transform().SetLocalPosition({lp.x + ref.x - appliedRef_.x, lp.y + ref.y - appliedRef_.y, lp.z});
        appliedRef_ = ref;
    }
    // Read back even when nothing shifted, since a tween may have moved the Transform directly.
    const Vec3& lp = transform().LocalPosition();
    anchoredPosition = Vec2{lp.x, lp.y} - ref;
}

void RectTransform::Sync() {
    if (synced_) return;
    synced_ = true;
    // A copy of a live element, or one given a pose when cloned, keeps its transform;
    // everything else takes its place from the scene data.
    const Vec3& lp = transform().LocalPosition();
    bool poseGiven = cloned_ && cloneSourceLocal_ != Vec2{lp.x, lp.y};
    if (fromLiveClone_ || poseGiven) {
        // Makes FollowAnchors adopt the current reference without shifting the pose.
        refValid_ = false;
        FollowAnchors();
    } else {
        SetAnchoredPosition(anchoredPosition);
    }
}

void RectTransform::EngineCloned(const Component& source, const RemapContext&) {
    const auto& src = static_cast<const RectTransform&>(source);
    cloned_ = true;
    fromLiveClone_ = src.synced_;
    // The source's field can lag behind its Transform, so the value is computed.
    if (src.synced_) anchoredPosition = src.AnchoredPosition();
    const Vec3& sl = src.transform().LocalPosition();
    cloneSourceLocal_ = {sl.x, sl.y};
}

void RectTransform::EngineDumpState(json& fields) const {
    fields["anchoredPosition"] = JsonVec(AnchoredPosition());
    fields["size"] = JsonVec(Size());
}

}  // namespace engine
