// Automatic layout: layout groups place (and optionally size) their children, a
// content-size fitter sizes its rectangle to what its content wants, and a layout
// element states an element's own wishes or takes it out of layout. Every one of them
// is a component that stops laying out when disabled.
//
// The layout pass runs before the UI pointer events and again before drawing, so a
// change of spacing made by a tween shows (and takes hits) in the same frame.
//   1. sizes, children first: content-size fitters take their preferred size;
//   2. places, parents first: layout groups put their children; other elements keep
//      their anchored positions when their parent's rectangle changed.
//
//   "components": [{"type": "VerticalLayoutGroup", "fields": {"spacing": -43,
//                   "padding": [10, 10, 20, 20], "childAlignment": "UpperCenter"}}]
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Padding in canvas units: JSON [left, right, top, bottom] or {"left": .., ...}.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};
template <>
struct FieldCodec<Padding> : DumpReturns<Padding> {
    static void Load(Padding& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Padding& v, const DumpContext&, json& out);
    static void Copy(Padding& d, const Padding& s, const RemapContext&) { d = s; }
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    static void Describe(TypeBuilder<LayoutElement>& t);
};

class LayoutGroup : public Component {
public:
    Padding padding;
    UiAlign childAlignment = UiAlign::UpperLeft;

    static void Describe(TypeBuilder<LayoutGroup>& t);
    // The size this group wants along an axis (0 = x, 1 = y) for its current children.
    virtual float PreferredSize(int axis) const = 0;
    // Places the children in the group's rectangle.
    virtual void Arrange() = 0;

    // The children that take part: active, with a rectangle, not ignoring layout.
    std::vector<RectTransform*> LayoutChildren() const;
};

// Horizontal and vertical groups: children in a row or a column, `spacing` apart
// (negative spacing overlaps them). With childControl* the group sets the children's
// sizes to their preferred sizes (stretched with childForceExpand*); otherwise they
// keep their own sizes and childForceExpand* only spreads them out.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    static void Describe(TypeBuilder<LinearLayoutGroup>& t);
    float Spacing() const { return spacing; }
    void SetSpacing(float s) { spacing = s; }
    float PreferredSize(int axis) const override;
    void Arrange() override;
    virtual bool Vertical() const = 0;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>&) {}
    bool Vertical() const override { return false; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>&) {}
    bool Vertical() const override { return true; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of one size in rows and columns, filled from a corner along an axis.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Describe(TypeBuilder<GridLayoutGroup>& t);
    float PreferredSize(int axis) const override;
    void Arrange() override;
    // Columns and rows for `count` children in the current width.
    void CellCounts(int count, int& columns, int& rows) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    static void Describe(TypeBuilder<ContentSizeFitter>& t);
    void Fit();
};

namespace UI {
// What an element wants along an axis (layout element, group, text; else its size).
float PreferredSizeOf(const RectTransform& rt, int axis);
float MinSizeOf(const RectTransform& rt, int axis);
// Runs the layout pass over every canvas now.
void RunLayout();
}  // namespace UI

}  // namespace engine
