/*
 * Sizes and places UI rectangles in two walks over each active root canvas. RunLayout drives the
 * canvas, then FitPass resizes fitted objects from the leaves up, and PlacePass goes from the root
 * down so that a group positions its children before they arrange their own. Groups take their
 * children from LayoutChildren and ask PreferredSizeOf for controlled sizes, which can recurse
 * into nested groups. Offsets are worked out from the left and top edges, then turned into
 * rectangles measured from the bottom for PlaceInParent.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine {

void FieldCodec<Padding>::Load(Padding& v, const json& j, LoadContext& ctx) {
    float f[4];
    if (ReadVec(j, f, 4)) {
        v = {f[0], f[1], f[2], f[3]};
    } else if (j.is_object()) {
        // A side missing from the object becomes 0; it does not keep its earlier value.
        v.left = j.value("left", 0.0f);
        v.right = j.value("right", 0.0f);
        v.top = j.value("top", 0.0f);
        v.bottom = j.value("bottom", 0.0f);
    } else {
        ctx.Error("expected padding [left, right, top, bottom], got " + j.dump());
    }
}

void FieldCodec<Padding>::DumpInto(const Padding& v, const DumpContext&, json& out) {
    out = {JsonFloat(v.left), JsonFloat(v.right), JsonFloat(v.top), JsonFloat(v.bottom)};
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    t.Field("minWidth", &LayoutElement::minWidth);
    t.Field("minHeight", &LayoutElement::minHeight);
    t.Field("preferredWidth", &LayoutElement::preferredWidth);
    t.Field("preferredHeight", &LayoutElement::preferredHeight);
    t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding);
    t.Field("childAlignment", &LayoutGroup::childAlignment, UiAlignNames());
}

// Keeps child order, which decides the order on the line or in the grid. A disabled LayoutElement
// cannot take its object out of the layout. The raw pointers are for use within the calling pass
// and are not stored.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Object* c : object().Children()) {
        if (!c->ActiveInHierarchy() || c->BeingDestroyed()) continue;
        auto rt = RectTransform::Of(*c);
        if (!rt) continue;
        if (auto le = c->GetComponent<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) continue;
        out.push_back(rt.Get());
    }
    return out;
}

// A disabled component is treated as absent, so the size functions below fall through to their
// next source.
static const LayoutElement* ElementOf(const Object& o) {
    auto le = o.GetComponent<LayoutElement>();
    return le && le->Enabled() ? le.Get() : nullptr;
}
static const LayoutGroup* GroupOf(const Object& o) {
    auto g = o.GetComponent<LayoutGroup>();
    return g && g->Enabled() ? g.Get() : nullptr;
}

namespace UI {

float MinSizeOf(const RectTransform& rt, int axis) {
    if (auto le = ElementOf(rt.object())) {
        float m = axis == 0 ? le->minWidth : le->minHeight;
        // A negative minimum means none is stated, and the result is then 0.
        if (m >= 0) return m;
    }
    return 0;
}

// The first source that applies wins: a stated size of 0 or more, an enabled group, an enabled
// text, then the current size. The minimum is applied last, so a preferred 40 with a minimum of 60
// gives 60.
float PreferredSizeOf(const RectTransform& rt, int axis) {
    float v;
    const LayoutElement* le = ElementOf(rt.object());
    float stated = le ? (axis == 0 ? le->preferredWidth : le->preferredHeight) : -1;
    if (stated >= 0) v = stated;
    else if (auto g = GroupOf(rt.object())) v = g->PreferredSize(axis);
    else if (auto t = rt.object().GetComponent<Text>(); t && t->Enabled()) v = t->PreferredSize()[axis];
    else v = rt.Size()[axis];
    return std::max(v, MinSizeOf(rt, axis));
}

}  // namespace UI

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& t) {
    t.Field("spacing", &LinearLayoutGroup::spacing);
    t.Field("childControlWidth", &LinearLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &LinearLayoutGroup::childControlHeight);
    t.Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

static float PadAlong(const Padding& p, int axis) { return axis == 0 ? p.left + p.right : p.top + p.bottom; }

float LinearLayoutGroup::PreferredSize(int axis) const {
    auto kids = LayoutChildren();
    const int main = Vertical() ? 1 : 0;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0;
    for (auto* k : kids) {
        // A child whose size the group does not control counts with the size it has now.
        float s = control ? UI::PreferredSizeOf(*k, axis) : k->Size()[axis];
        // Sizes add up along the line, and across it the largest one counts. Three children 50
        // wide in a row, with spacing 10 and padding 5 on both sides, prefer 150 + 20 + 10 = 180.
        total = axis == main ? total + s : std::max(total, s);
    }
    if (axis == main && !kids.empty()) total += spacing * float(kids.size() - 1);
    return total + PadAlong(padding, axis);
}

void LinearLayoutGroup::Arrange() {
    auto rt = RectTransform::Of(object());
    if (!rt) return;
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    const Vec2 size = rt->Size();
    const int main = Vertical() ? 1 : 0, cross = 1 - main;
    auto control = [&](int a) { return a == 0 ? childControlWidth : childControlHeight; };
    auto expand = [&](int a) { return a == 0 ? childForceExpandWidth : childForceExpandHeight; };
    auto align = [&](int a) { return a == 0 ? AlignX(childAlignment) : AlignFromTop(childAlignment); };
    auto padStart = [&](int a) { return a == 0 ? padding.left : padding.top; };
    const size_t n = kids.size();

    // s is the size a child gets along the line and slot the room reserved for it; they differ
    // when a child is not controlled but the slots expand.
    std::vector<float> s(n), slot(n);
    float total = spacing * float(n - 1);
    for (size_t i = 0; i < n; ++i) {
        s[i] = control(main) ? UI::PreferredSizeOf(*kids[i], main) : kids[i]->Size()[main];
        total += s[i];
    }
    // This is negative when the children do not fit. They are not shrunk: with an alignment factor
    // of 0.5, a surplus of -40 shifts the start by -20 and the overflow shows equally at both
    // ends.
    const float surplus = size[main] - PadAlong(padding, main) - total;
    float offset = 0;
    for (size_t i = 0; i < n; ++i) slot[i] = s[i];
    if (expand(main) && surplus > 0) {
        for (size_t i = 0; i < n; ++i) {
            // Two children of 100 in a width of 300, without spacing or padding, get slots of 150.
            // Controlled ones grow to 150; others stay at 100 and are aligned inside the slot.
            slot[i] += surplus / float(n);
            if (control(main)) s[i] = slot[i];
        }
    } else {
        offset = surplus * align(main);
    }
    const float availCross = size[cross] - PadAlong(padding, cross);
    float pen = padStart(main) + offset;
    for (size_t i = 0; i < n; ++i) {
        float along = pen + (slot[i] - s[i]) * align(main);  // from the left or top edge
        pen += slot[i] + spacing;
        // Expanding across the line affects only controlled children; the others keep their size
        // and are just aligned.
        float c = control(cross) ? (expand(cross) ? availCross : UI::PreferredSizeOf(*kids[i], cross))
                                 : kids[i]->Size()[cross];
        float across = padStart(cross) + (availCross - c) * align(cross);
        Rect r;
        // Turns the distance from the top into one from the bottom: in a height of 100, a child 20
        // high placed 10 from the top starts at y 70.
        if (main == 0) r = {along, size.y - across - c, s[i], c};
        else r = {across, size.y - along - s[i], c, s[i]};
        kids[i]->PlaceInParent(r);
    }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("cellSize", &GridLayoutGroup::cellSize);
    t.Field("spacing", &GridLayoutGroup::spacing);
    t.Field("startCorner", &GridLayoutGroup::startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    t.Field("startAxis", &GridLayoutGroup::startAxis, {"Horizontal", "Vertical"});
    t.Field("constraint", &GridLayoutGroup::constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    t.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// Gives 0 by 0 for no children, which Arrange uses to stop and PreferredSize to return the padding
// alone. Otherwise both counts are at least 1, so neither is a zero divisor.
void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0) return;
    auto perLine = [&](int axis) {
        auto rt = RectTransform::Of(object());
        float avail = (rt ? rt->Size()[axis] : 0) - PadAlong(padding, axis);
        float step = cellSize[axis] + spacing[axis];
        // k cells need only k - 1 gaps, so one spacing is added to the room before dividing: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps
        // rounding from losing a cell that fits exactly.
        int k = step > 0 ? int(std::floor((avail + spacing[axis] + 0.001f) / step)) : 1;
        // The upper limit keeps columns that no child would fill out of the block that gets
        // aligned.
        return std::clamp(k, 1, count);
    };
    // Rounds up so that a partly filled line still counts: 7 children in 3 columns need 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            // A fixed count is not limited by the number of children, so 2 children in 3 columns
            // are aligned as a block three columns wide.
            columns = std::max(1, constraintCount);
            rows = ceilDiv(count, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = ceilDiv(count, rows);
            break;
        case GridConstraint::Flexible:
            if (startAxis == GridAxis::Horizontal) {
                columns = perLine(0);
                rows = ceilDiv(count, columns);
            } else {
                rows = perLine(1);
                columns = ceilDiv(count, rows);
            }
            break;
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int cols, rows;
    // With the flexible constraint the counts come from the group's current size along the start
    // axis, so the preferred size depends on it too.
    CellCounts(int(LayoutChildren().size()), cols, rows);
    int k = axis == 0 ? cols : rows;
    float block = k > 0 ? float(k) * cellSize[axis] + float(k - 1) * spacing[axis] : 0;
    return block + PadAlong(padding, axis);
}

void GridLayoutGroup::Arrange() {
    auto rt = RectTransform::Of(object());
    if (!rt) return;
    auto kids = LayoutChildren();
    int cols, rows;
    CellCounts(int(kids.size()), cols, rows);
    if (cols == 0) return;
    const Vec2 size = rt->Size();
    const float blockW = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
    const float blockH = float(rows) * cellSize.y + float(rows - 1) * spacing.y;
    // The block is aligned as a whole; a last line that is not full is not centred by itself.
    const float x0 = padding.left + (size.x - PadAlong(padding, 0) - blockW) * AlignX(childAlignment);
    const float y0 = padding.top + (size.y - PadAlong(padding, 1) - blockH) * AlignFromTop(childAlignment);
    const bool right = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool lower = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (size_t i = 0; i < kids.size(); ++i) {
        int ii = int(i);
        // Horizontal fills row by row: child 5 with 3 columns lands in column 2, row 1. Vertical
        // fills column by column: child 5 with 3 rows lands in column 1, row 2.
        int px = startAxis == GridAxis::Horizontal ? ii % cols : ii / rows;
        int py = startAxis == GridAxis::Horizontal ? ii / cols : ii % rows;
        // Mirrors the cell for the other start corners: with 3 columns, the first child goes to
        // column 2 when starting from the right.
        if (right) px = cols - 1 - px;
        if (lower) py = rows - 1 - py;
        float x = x0 + float(px) * (cellSize.x + spacing.x);
        float yTop = y0 + float(py) * (cellSize.y + spacing.y);
        kids[i]->PlaceInParent({x, size.y - yTop - cellSize.y, cellSize.x, cellSize.y});
    }
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
    t.Field("verticalFit", &ContentSizeFitter::verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
}

void ContentSizeFitter::Fit() {
    auto rt = RectTransform::Of(object());
    if (!rt) return;
    // Width comes before height because a wrapped text measures its height at the width it has.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode m = axis == 0 ? horizontalFit : verticalFit;
        if (m == FitMode::Unconstrained) continue;
        float v = m == FitMode::MinSize ? UI::MinSizeOf(*rt, axis) : UI::PreferredSizeOf(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis, v);
    }
}

namespace {
void FitPass(Object& o) {
    if (!o.ActiveInHierarchy()) return;
    // Children are fitted first, since a parent's preferred size may be built from theirs.
    for (Object* c : o.Children()) FitPass(*c);
    if (auto f = o.GetComponent<ContentSizeFitter>(); f && f->Enabled()) Guarded(f.Get(), "layout", [&] { f->Fit(); });
}
void PlacePass(Object& o) {
    if (!o.ActiveInHierarchy()) return;
    // The object's own rectangle is brought up to date before its group reads the size to share
    // out.
    if (auto rt = RectTransform::Of(o)) rt->FollowAnchors();
    if (auto g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) Guarded(g.Get(), "layout", [&] { g->Arrange(); });
    for (const auto& c : o.Components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->Enabled()) s->UpdateVisual();
        else if (auto* w = dynamic_cast<WidgetButton*>(c.get()); w && w->Enabled()) w->Refresh();
    for (Object* c : o.Children()) PlacePass(*c);
}
}  // namespace

namespace UI {
void RunLayout() {
    auto canvases = Canvas::All();
    for (auto& c : canvases) {
        // Nested canvases are skipped here because the walk from their root canvas already reaches
        // them.
        if (!c || !c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        c->Drive();
        FitPass(c->object());
        PlacePass(c->object());
    }
}
}  // namespace UI

}  // namespace engine
