/*
 * Holds the callbacks that engine modules register and answers the automation driver by calling
 * them. Registration and queries meet in one process-wide state reached through S(), which has no
 * lock; a query made before anything is registered gives an empty answer or false. The layout
 * check gathers rectangles from the providers, drops hidden and out-of-scope items, then compares
 * the rest with the screen, their backing, the panels and each other.
 */
#include "engine/core/Automation.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"

namespace engine::Automation {

namespace {
struct State {
    std::vector<std::pair<int, ScreenPointFn>> points;
    std::vector<ButtonMatchFn> buttons;
    CaptureFn capture;
    bool drawEveryFrame = false;
    std::map<std::string, CommandFn> commands;
    std::vector<LayoutFn> layout;
};
// Built on the first call, so registration from another unit's static initialiser finds the state
// ready whatever the initialisation order.
State& S() {
    static State s;
    return s;
}
}  // namespace

void AddScreenPointProvider(int priority, ScreenPointFn fn) {
    auto& p = S().points;
    p.emplace_back(priority, std::move(fn));
    // Stable, so providers of equal priority are asked in the order they were added: priorities 5,
    // 0, 5 become 0, first 5, second 5.
    std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
}
std::optional<Vec2> ScreenPointOf(const Object& object) {
    for (auto& [prio, fn] : S().points)
        if (auto p = fn(object)) return p;
    return std::nullopt;
}

void AddButtonMatcher(ButtonMatchFn fn) { S().buttons.push_back(std::move(fn)); }
bool IsButtonFor(const Object& object, const std::string& typeName, const std::string& method) {
    for (auto& fn : S().buttons)
        if (fn(object, typeName, method)) return true;
    return false;
}

void SetCapture(CaptureFn fn) { S().capture = std::move(fn); }
bool Capture(const std::string& pngPath) { return S().capture && S().capture(pngPath); }
bool HasCapture() { return bool(S().capture); }

void SetDrawEveryFrame(bool on) { S().drawEveryFrame = on; }
bool DrawEveryFrame() { return S().drawEveryFrame; }

void AddLayoutProvider(LayoutFn fn) { S().layout.push_back(std::move(fn)); }

std::vector<LayoutItem> LayoutItems() {
    std::vector<LayoutItem> out;
    for (auto& fn : S().layout) fn(out);
    return out;
}

namespace {

constexpr float kSlack = 1.5f;  // pixels of rounding allowed at every edge

// Walks up the parent chain starting at the object itself, so an object counts as under itself; a
// null on either side gives false.
bool IsUnder(const Object* o, const Object* ancestor) {
    for (const Object* p = o; p; p = p->ParentPtr())
        if (p == ancestor) return true;
    return false;
}

// An inner edge may stick out by up to kSlack: 0..100 covers -1..101 but not -2..100, since 0 <=
// -2 + 1.5 fails.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack && outer.XMax() >= inner.XMax() - kSlack &&
           outer.YMax() >= inner.YMax() - kSlack;
}

// Touching is not enough: the shared part must exceed kSlack both ways. 0..100 and 99..150 share 1
// pixel and do not count; a gap makes the difference negative.
bool Intersect(const Rect& a, const Rect& b) {
    float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

std::string Describe(const LayoutItem& i) {
    return PathOf(i.object) + (i.kind == LayoutItem::Button ? " (button)" : " (text)");
}

std::string Span(const Rect& r) {
    char b[96];
    std::snprintf(b, sizeof b, "x %.0f..%.0f, y %.0f..%.0f", r.x, r.XMax(), r.y, r.YMax());
    return b;
}

}  // namespace

std::vector<std::string> LayoutProblems(const std::string& scope) {
    std::vector<LayoutItem> all = LayoutItems();
    std::vector<LayoutItem> panels, items;
    for (auto& i : all) (i.kind == LayoutItem::Cover ? panels : items).push_back(i);
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    // Hidden under a panel drawn later (not one of its own parents): what of it is on
    // the screen lies under that panel.
    auto hidden = [&](const LayoutItem& i) {
        // Clipped to the screen first: an item at x -50..100 is judged by its 0..100, so a
        // full-screen panel above can hide it although the item reaches past the panel.
        float x0 = std::max(i.rect.x, 0.0f), y0 = std::max(i.rect.y, 0.0f);
        Rect seen{x0, y0, std::min(i.rect.XMax(), screen.width) - x0, std::min(i.rect.YMax(), screen.height) - y0};
        for (auto& c : panels)
            if (c.order > i.order && c.object != i.object && !IsUnder(i.object, c.object) && Covers(c.rect, seen))
                return true;
        return false;
    };
    // Panels that are themselves hidden (a screen under a pop-up) hide nothing and have
    // no edges to cross.
    std::vector<LayoutItem> covers;
    for (auto& c : panels)
        if (!hidden(c)) covers.push_back(c);
    std::vector<LayoutItem> shown;
    for (auto& i : items) {
        // The null test comes before PathOf needs the object. Items off the screen drop out here,
        // so "leaves the screen" below means partly off.
        if (!i.object || !Intersect(i.rect, screen) || hidden(i)) continue;
        if (i.kind == LayoutItem::Button && Covers(i.rect, screen)) continue;  // a tap-anywhere area
        // A plain prefix test, as rfind from position 0 can match only there: scope "Menu" keeps
        // "Menu2" too. Panels are not filtered, so one outside the scope still hides items or is
        // crossed by them.
        if (!scope.empty() && PathOf(i.object).rfind(scope, 0) != 0) continue;
        shown.push_back(i);
    }
    std::vector<std::string> out;
    for (auto& i : shown) {
        if (!Covers(screen, i.rect)) out.push_back(Describe(i) + " leaves the screen (" + Span(i.rect) + ")");
        if (i.kind != LayoutItem::Text) continue;
        // A text that does not meet its backing at all is not reported here, only one lying partly
        // on it.
        if (i.backing && Intersect(*i.backing, i.rect) && !Covers(*i.backing, i.rect))
            out.push_back(Describe(i) + " spills out of " + PathOf(i.backingObject) + " (" + Span(i.rect) +
                          " in " + Span(*i.backing) + ")");
        // Half on a panel and half off it (a label across a card's edge).
        for (auto& c : covers)
            if (c.object != i.backingObject && !IsUnder(i.object, c.object) && Intersect(c.rect, i.rect) &&
                !Covers(c.rect, i.rect))
                out.push_back(Describe(i) + " crosses the edge of " + PathOf(c.object) + " (" + Span(i.rect) +
                              " and " + Span(c.rect) + ")");
    }
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            const auto &x = shown[a], &y = shown[b];
            if (x.object == y.object || IsUnder(x.object, y.object) || IsUnder(y.object, x.object)) continue;
            // A text or a button wholly on a button is stacked on it (a caption, a badge).
            bool stacked = (x.kind == LayoutItem::Button && Covers(x.rect, y.rect)) ||
                           (y.kind == LayoutItem::Button && Covers(y.rect, x.rect));
            if (Intersect(x.rect, y.rect) && !stacked)
                out.push_back(Describe(x) + " overlaps " + Describe(y) + " (" + Span(x.rect) + " and " + Span(y.rect) +
                              ")");
        }
    return out;
}

// Registering a verb again replaces its earlier handler.
void AddCommand(const std::string& verb, CommandFn fn) { S().commands[verb] = std::move(fn); }
// A missing verb and a failed command both return false; known tells them apart, and error is left
// untouched for a missing verb.
bool RunCommand(const std::string& verb, const std::string& args, std::string& error, bool& known) {
    auto it = S().commands.find(verb);
    known = it != S().commands.end();
    if (!known) return false;
    return it->second(args, error);
}

}  // namespace engine::Automation
