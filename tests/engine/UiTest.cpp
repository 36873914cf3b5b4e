// The canvas UI: the click rule, canvas groups, hit order, layout, the pointer-over-UI
// test, the global input switch and the widget toolkit.
#include <algorithm>
#include <functional>

#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "tests/engine/RenderSupport.h"

namespace enginetest {
namespace {

// Logs every pointer event it gets as "<id>.<event>".
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    // Prefix of this probe's log lines. Tests may give it the same id as a Recorder on the same
    // object, so the two write to one sequence and their relative order can be checked.
    std::string id;
    static void Describe(TypeBuilder<PointerProbe>& t) { t.Field("id", &PointerProbe::id); }
    // The event data is ignored. The five handlers append to the shared Recorder log, so the order
    // of strings in that log is the order in which the events were delivered.
    void EnginePointerDown(const PointerEventData&) override { Recorder::Log().push_back(id + ".down"); }
    void EnginePointerUp(const PointerEventData&) override { Recorder::Log().push_back(id + ".up"); }
    void EnginePointerClick(const PointerEventData&) override { Recorder::Log().push_back(id + ".click"); }
    void EnginePointerEnter(const PointerEventData&) override { Recorder::Log().push_back(id + ".enter"); }
    void EnginePointerExit(const PointerEventData&) override { Recorder::Log().push_back(id + ".exit"); }
};

// Fixture for the canvas UI tests. The Make helpers build a small scene, the pointer helpers queue
// raw input and run a frame so the UI reacts, and the tests then read the shared Recorder log or
// raycast directly. Coordinates in the tests are canvas units from the screen centre.
class UiTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // SetUp runs for each test, but the flag lives for the whole process, so the probe type is
        // added to the type registry a single time.
        static bool registered = false;
        if (!registered) {
            registered = true;
            // Holds what Owner(90) returns until the block ends, so the Add below runs while it is
            // alive. EventTriggerTest passes the same number when it builds its scene.
            auto s = Types().Owner(90);
            Types().Add<PointerProbe>("Test.PointerProbe");
        }
        // Px relies on this size: half of 1080 x 1920 is the (540, 960) it adds. Changing one
        // without the other makes the presses land in the wrong place.
        Screen::SetSize(1080, 1920);
        // Set again for each test because one of the trigger tests switches to Android part of the
        // way through.
        Platform::SetKind(PlatformKind::Desktop);
        // A press or hover left over from an earlier test would otherwise count as the start of
        // this one's gesture.
        UI::ResetPointerState();
    }
    void TearDown() override {
        // Pointer state is dropped before the base fixture takes the world down.
        UI::ResetPointerState();
        RenderTest::TearDown();
    }

    // Builds a root canvas, or a nested one when `parent` is given. An empty parent is the default
    // and leaves overrideSorting untouched.
    Ref<Object> MakeCanvas(const std::string& name, int sortingOrder = 0, Ref<Object> parent = {}) {
        Ref<Object> o = Object::Create(name, parent);
        o->AddComponent<RectTransform>();
        auto c = o->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        // A nested canvas needs the override for its own sortingOrder to count against the
        // canvases around it.
        if (parent) c->overrideSorting = true;
        c->Drive();
        return o;
    }
    // An element of `size` centred on `pos` (canvas units from its parent's centre).
    Ref<Object> MakeRect(const std::string& name, Ref<Object> parent, Vec2 pos, Vec2 size) {
        Ref<Object> o = Object::Create(name, parent);
        auto rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        // Goes through the setter so that the transform moves along with the anchored position.
        // Writing the anchoredPosition field alone leaves the transform where it was until a sync,
        // as a later test shows.
        rt->SetAnchoredPosition(pos);
        return o;
    }
    // The image gives the element something to be hit. MakeRect alone adds no graphic, so tests
    // use it for plain containers.
    Ref<Object> MakeImage(const std::string& name, Ref<Object> parent, Vec2 pos, Vec2 size) {
        Ref<Object> o = MakeRect(name, parent, pos, size);
        o->AddComponent<UiImage>();
        return o;
    }
    // A button whose click pings a recorder named `id` on the same object.
    Ref<Button> MakeButton(const std::string& id, Ref<Object> parent, Vec2 pos, Vec2 size = {200, 100}) {
        // The button, its image and its recorder share one object. A click therefore shows up in
        // the log as "<id>.ping".
        Ref<Object> o = MakeImage(id, parent, pos, size);
        auto rec = o->AddComponent<Recorder>();
        rec->id = id;
        auto b = o->AddComponent<Button>();
        b->targetGraphic = o->GetComponent<UiImage>();
        // The entry is written straight into `entries`, as a persistent binding would be, instead
        // of going through AddListener. The target, the type by name and by pointer, and the
        // method are filled in by hand, and typeName and type must name the same component.
        HandlerList::Entry e;
        e.target = o;
        e.typeName = "Test.Recorder";
        e.type = &TypeOf<Recorder>();
        e.method = "Ping";
        b->onClick.entries.push_back(e);
        return b;
    }
    // Screen pixels of a canvas point (no scaler: canvas units are pixels from the centre).
    static Vec2 Px(Vec2 canvasPoint) { return canvasPoint + Vec2(540, 960); }
    // Leaves the pointer down after the frame in which the UI handles the press. A test that calls
    // this alone can look at the held state before it calls Release.
    void Press(Vec2 canvasPoint) {
        Input::QueuePointerDown(Px(canvasPoint));
        Frames(1);
    }
    void MoveTo(Vec2 canvasPoint) {
        Input::QueuePointerMove(Px(canvasPoint));
        Frames(1);
    }
    // Takes no position, so the release happens wherever the last press or move left the pointer.
    void Release() {
        Input::QueuePointerUp();
        Frames(1);
    }
    // Press and release fall in two separate frames, so the down is handled before the up arrives.
    void Tap(Vec2 canvasPoint) {
        Press(canvasPoint);
        Release();
    }
    // Returns the log without the life-cycle and per-frame lines. The match is by substring
    // anywhere in the line, so a test id must not contain a piece such as ".start" or ".step", or
    // its lines vanish.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (auto& s : Recorder::Log())
            if (s.find(".create") == std::string::npos && s.find(".enable") == std::string::npos &&
                s.find(".start") == std::string::npos && s.find(".update") == std::string::npos &&
                s.find(".late") == std::string::npos && s.find(".step") == std::string::npos)
                out.push_back(s);
        return out;
    }
};

using Strings = std::vector<std::string>;

// Each path is played against two buttons side by side. The up goes back to the button that took
// the down, and a click needs the release to be over that same button, whatever the pointer
// crossed in between.
TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameElementAndUpGoesToThePressedOne) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // press at the first point, move through the rest, release
        Strings expected;
    };
    // Buttons are 200 x 100, so A covers x from -400 to -200 and B from 200 to 400. The third
    // point, at y 600, is clear of both.
    const Vec2 a{-300, 0}, b{300, 0}, empty{0, 600};
    const Case cases[] = {
        {"same element", {a}, {"A.down", "A.up", "A.ping", "A.click"}},
        {"slid onto another", {a, b}, {"A.down", "A.up"}},
        {"slid off and back", {a, empty, a}, {"A.down", "A.up", "A.ping", "A.click"}},
        {"pressed on nothing, released on A", {empty, a}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects of the previous case would still be in the world and take hits, so each case
        // starts from an empty app and a fresh pointer.
        App::Get().Reset();
        UI::ResetPointerState();
        Ref<Object> canvas = MakeCanvas("Canvas");
        for (auto [id, pos] : {std::pair{"A", a}, std::pair{"B", b}}) {
            auto btn = MakeButton(id, canvas, pos);
            // The probe is added after the Button on the same object and shares its id. The
            // expected lists fix the order too: the button's "A.ping" comes before the probe's
            // "A.click".
            auto probe = btn->object().AddComponent<PointerProbe>();
            probe->id = id;
        }
        // Cleared after the scene is built, so that the comparison covers the gesture alone.
        Recorder::Log().clear();
        Press(c.path[0]);
        for (size_t i = 1; i < c.path.size(); ++i) MoveTo(c.path[i]);
        Release();
        Strings got;
        // Enter and exit lines depend on the route the pointer takes and are left out. This test
        // compares down, up, ping and click.
        for (auto& s : Events())
            if (s.find("enter") == std::string::npos && s.find("exit") == std::string::npos) got.push_back(s);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(UiTest, ClickRunsPersistentEntriesThenListenersAndReachesOtherHandlersWhenNotInteractable) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    auto btn = MakeButton("A", canvas, {0, 0});
    // The persistent entry was already added by MakeButton. The listener has no owner object,
    // hence the nullptr.
    btn->onClick.AddListener(nullptr, [] { Recorder::Log().push_back("listener"); });
    auto probe = btn->object().AddComponent<PointerProbe>();
    probe->id = "P";
    Recorder::Log().clear();
    Tap({0, 0});
    EXPECT_EQ(Only("A.ping").size(), 1u);
    auto ev = Events();
    // Both searches need the same `ev`, since iterators can be compared only within one container.
    // A missing listener stops the test at the ASSERT before the order is compared.
    auto ping = std::find(ev.begin(), ev.end(), "A.ping"), listener = std::find(ev.begin(), ev.end(), "listener");
    ASSERT_NE(listener, ev.end());
    EXPECT_LT(ping, listener);

    // Switching the button off silences its own onClick, yet the object is still hit and the probe
    // beside the button still receives the click.
    btn->SetInteractable(false);
    Recorder::Log().clear();
    Tap({0, 0});
    EXPECT_TRUE(Only("A.ping").empty());
    EXPECT_EQ(Only("P.click"), Strings{"P.click"});
    // The disabled colour tints the target image.
    EXPECT_EQ(btn->object().GetComponent<UiImage>()->Tint(), btn->disabledColor);
}

// The label lies over the button and is the topmost hit, but it handles no pointer events. The
// press climbs to its parent, the button, which runs its click.
TEST_F(UiTest, AHitOnAChildTextBubblesToTheButton) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    auto btn = MakeButton("A", canvas, {0, 0});
    Ref<Object> label = MakeRect("Label", Ref<Object>(&btn->object()), {0, 0}, {180, 80});
    label->AddComponent<Text>()->text = "Play";
    // Checks first that the raycast really returns the label. Otherwise the ping below could come
    // from a direct hit on the button and prove nothing about bubbling.
    EXPECT_EQ(EventSystem::Raycast(Px({0, 0})), label);
    Tap({0, 0});
    EXPECT_EQ(Only("A.ping").size(), 1u);
}

// A full-screen panel with a CanvasGroup lies over a button. Whether the button gets the tap
// depends on blocksRaycasts alone: neither alpha 0 nor a group that is not interactable lets the
// hit through.
TEST_F(UiTest, CanvasGroupsBlockLetThroughAndSwitchOffInteraction) {
    struct Case {
        const char* name;
        float alpha;
        bool interactable, blocks;
        bool buttonClicked;
    };
    const Case cases[] = {
        {"blocking panel in front", 1, true, true, false},
        {"blocking panel at alpha 0", 0, true, true, false},
        {"panel letting hits through", 1, true, false, true},
        {"non-interactable blocking panel", 1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App::Get().Reset();
        UI::ResetPointerState();
        Ref<Object> canvas = MakeCanvas("Canvas");
        // Created before the panel, so the panel is the later sibling and lies on top.
        MakeButton("Behind", canvas, {0, 0});
        Ref<Object> panel = MakeImage("Panel", canvas, {0, 0}, {1080, 1920});
        auto g = panel->AddComponent<CanvasGroup>();
        g->alpha = c.alpha;
        g->interactable = c.interactable;
        g->blocksRaycasts = c.blocks;
        Recorder::Log().clear();
        Tap({0, 0});
        // Counts pings instead of testing for presence, so a click delivered twice would fail as
        // well.
        EXPECT_EQ(Only("Behind.ping").size(), c.buttonClicked ? 1u : 0u);
    }
}

// Group settings reach the button through two levels of parents. Alphas multiply along the way,
// and one group that is not interactable is enough to silence the button.
TEST_F(UiTest, ANonInteractableGroupSilencesItsButtonsAndAlphaMultipliesDown) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> outer = MakeRect("Outer", canvas, {0, 0}, {1080, 1920});
    auto og = outer->AddComponent<CanvasGroup>();
    og->alpha = 0.5f;
    Ref<Object> inner = MakeRect("Inner", outer, {0, 0}, {1080, 1920});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto btn = MakeButton("A", inner, {0, 0});
    auto img = btn->object().GetComponent<UiImage>();
    img->color = Color(1, 1, 1, 0.8f);
    // 0.8 from the image times 0.5 from the inner group times 0.5 from the outer one gives 0.2.
    EXPECT_FLOAT_EQ(img->DrawnColor().a, 0.2f);

    og->interactable = false;
    Tap({0, 0});
    EXPECT_TRUE(Only("A.ping").empty());
    // The button's own switch was never touched. The answer comes from the outer group, two levels
    // up.
    EXPECT_FALSE(btn->IsInteractable());
    // The state must follow the group at once, with no rebuild of the button, so the next tap
    // counts.
    og->interactable = true;
    Tap({0, 0});
    EXPECT_EQ(Only("A.ping").size(), 1u);
}

// Three overlapping images on two canvases, then a nested canvas. HighFirst covers x from -200 to
// 200 and HighLater from -100 to 300, so at x 0 both are hit and at x -150 only the first of them.
TEST_F(UiTest, TopmostTargetIsHigherSortOrderThenLaterSibling) {
    Ref<Object> low = MakeCanvas("Low", 5);
    Ref<Object> high = MakeCanvas("High", 1);
    Ref<Object> lowTop = MakeImage("LowTop", low, {0, 0}, {400, 400});
    Ref<Object> highFirst = MakeImage("HighFirst", high, {0, 0}, {400, 400});
    Ref<Object> highLater = MakeImage("HighLater", high, {100, 0}, {400, 400});
    // Sort order 5 beats 1, whatever the creation order.
    EXPECT_EQ(EventSystem::Raycast(Px({0, 0})), lowTop);
    // Now 0 against 1, so the other canvas comes out on top. The change takes effect on the next
    // raycast without a frame in between.
    low->GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_EQ(EventSystem::Raycast(Px({0, 0})), highLater);  // later sibling on top
    EXPECT_EQ(EventSystem::Raycast(Px({-150, 0})), highFirst);
    // A nested canvas overriding the sort order draws (and takes hits) above its siblings.
    Ref<Object> nested = MakeCanvas("Nested", 10, highFirst);
    // Its canvas sits under HighFirst, which is below HighLater among siblings, but sort order 10
    // lifts it above both.
    Ref<Object> inNested = MakeImage("InNested", nested, {0, 0}, {100, 100});
    EXPECT_EQ(EventSystem::Raycast(Px({0, 0})), inNested);
    // Not a raycast target: the hit falls through.
    inNested->GetComponent<UiImage>()->raycastTarget = false;
    // With the nested image out of the way, the order returns to what it was before the nested
    // canvas was added.
    EXPECT_EQ(EventSystem::Raycast(Px({0, 0})), highLater);
    // The list runs from topmost to lowest: HighLater, HighFirst, then LowTop from the canvas with
    // order 0. The nested image is missing because it is no longer a target.
    auto all = EventSystem::RaycastAll(Px({0, 0}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[2]->object(), lowTop.Get());
}

// A scale with a zero in it has no inverse as a full 3D matrix. The hit test must still work when
// just the depth is flat, as the rectangle keeps its area on screen.
TEST_F(UiTest, ZeroDepthScaleStillHitsAndZeroWidthDoesNot) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> img = MakeImage("Img", canvas, {0, 0}, {200, 200});
    img->transform().SetLocalScale({1, 1, 0});
    // The image reaches 100 units from its centre on each side, so (50, 50) is well inside.
    EXPECT_EQ(EventSystem::Raycast(Px({50, 50})), img);
    // With zero width there is no area left, so even the centre point must miss.
    img->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(EventSystem::Raycast(Px({0, 0})));
}

// The position can be written from either side, as an anchored position or as a transform
// position, and the other one has to follow. The numbers below are traced from the parent's size.
TEST_F(UiTest, AnchoredAndLocalPositionAgreeAndFollowTheParent) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> panel = MakeRect("Panel", canvas, {0, 0}, {400, 400});
    Ref<Object> child = MakeRect("Child", panel, {30, 40}, {50, 50});
    auto rt = RectTransform::Of(*child);
    // Anchor = pivot = parent centre: local x is anchored x.
    EXPECT_EQ(child->transform().LocalPosition(), Vec3(30, 40, 0));
    // Written through the transform this time. The anchored position read next must reflect it
    // without a layout pass.
    child->transform().SetLocalPosition({-70, 40, 0});
    EXPECT_EQ(rt->AnchoredPosition(), Vec2(-70, 40));
    // Overlay world space is the screen in pixels.
    EXPECT_EQ(child->transform().Position(), Vec3(540 - 70, 960 + 40, 0));
    // Anchored to the parent's top-right corner, the element follows it when the parent grows.
    rt->SetAnchors({1, 1}, {1, 1});
    // The panel is 400 wide and high, so its corner is at (200, 200) from the centre, and 25 back
    // from there gives 175.
    rt->SetAnchoredPosition({-25, -25});
    EXPECT_EQ(child->transform().LocalPosition(), Vec3(175, 175, 0));
    // Writing the size field does not move the child by itself, which is why a layout pass
    // follows. The corner is then at 300 and the child at 275, still 25 short of it.
    RectTransform::Of(*panel)->sizeDelta = {600, 600};
    UI::RunLayout();
    EXPECT_EQ(child->transform().LocalPosition(), Vec3(275, 275, 0));
    EXPECT_EQ(rt->AnchoredPosition(), Vec2(-25, -25));
    // Stretched anchors size the element with its parent.
    rt->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors sizeDelta is added to the parent's size instead of being the size:
    // 600 - 20 = 580.
    rt->sizeDelta = {-20, -20};
    EXPECT_EQ(rt->Size(), Vec2(580, 580));
}

TEST_F(UiTest, AnElementMovedBeforeItsOwnCreationKeepsTheMoveOnceSynced) {
    // A parent's creation hook runs before its children's: moving a child from there is
    // undone by the child's creation (which places it from scene data) unless it syncs first.
    Ref<Object> root = MakeCanvas("Canvas");
    // While the canvas is inactive, the children made below are not yet run through creation. That
    // gives the test the window in which a move can be made too early.
    root->SetActive(false);
    auto place = [&](const char* name, bool sync) {
        Ref<Object> o = Object::Create(name, root);
        auto rt = o->AddComponent<RectTransform>();
        // The field is written directly, as scene data would set it, so the transform still stands
        // at zero unless Sync places it.
        rt->anchoredPosition = {10, 20};
        if (sync) rt->Sync();
        EXPECT_EQ(o->transform().LocalPosition(), sync ? Vec3(10, 20, 0) : Vec3(0));
        // The early move, made in both cases before the element's creation has run.
        o->transform().SetLocalPosition({10, 500, 0});
        return o;
    };
    Ref<Object> synced = place("Synced", true), plain = place("Plain", false);
    // Activation runs the pending creation. The synced element keeps y 500, while the plain one is
    // placed from its anchored position and falls back to y 20.
    root->SetActive(true);
    EXPECT_EQ(synced->transform().LocalPosition(), Vec3(10, 500, 0));
    EXPECT_EQ(plain->transform().LocalPosition(), Vec3(10, 20, 0));
}

// The screen is twice the reference in both directions, 1080 / 540 and 1920 / 960, so the factor
// is 2 however the two ratios are weighed against each other.
TEST_F(UiTest, ScalerSetsCanvasUnitsAndClickPointsAreScreenPixels) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    auto scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    // The scaler's fields take effect in the layout pass, so it has to run before the factor and
    // the canvas size are read.
    UI::RunLayout();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    EXPECT_EQ(RectTransform::Of(*canvas)->Size(), Vec2(540, 960));
    Ref<Object> img = MakeImage("Img", canvas, {100, 0}, {50, 50});
    auto p = Automation::ScreenPointOf(*img);
    ASSERT_TRUE(p);
    // 100 canvas units are 200 pixels at factor 2. Px is not used here, because it holds only for
    // a scale of 1.
    EXPECT_EQ(*p, Vec2(540 + 200, 960));
}

// Checks a column, then a row, by tracing where each child's centre should land. Positions are
// measured from the group's centre, and children have their pivot in the middle, so half a child's
// size enters each sum.
TEST_F(UiTest, LayoutGroupsPlaceChildrenWithSpacingPaddingAndAlignment) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> column = MakeRect("Column", canvas, {0, 0}, {300, 600});
    auto v = column->AddComponent<VerticalLayoutGroup>();
    // Negative spacing makes neighbours overlap: children 100 high start 57 apart.
    v->spacing = -43;
    v->padding = {10, 10, 20, 0};
    v->childAlignment = UiAlign::UpperCenter;
    std::vector<Ref<Object>> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(MakeRect("K" + std::to_string(i), column, {0, 0}, {100, 100}));
    UI::RunLayout();
    // Column top at +300; first child's top at 300 - 20, the next 100 - 43 lower.
    for (int i = 0; i < 3; ++i) {
        Vec3 lp = kids[size_t(i)]->transform().LocalPosition();
        // The centres come out at 230, 173 and 116: 300 for the top edge, less 20 of padding, less
        // half a child, then 57 for each step.
        EXPECT_FLOAT_EQ(lp.y, 300 - 20 - 50 - float(i) * 57) << i;
        EXPECT_FLOAT_EQ(lp.x, 0) << i;
    }
    // A change of spacing shows at the next pass.
    v->spacing = 10;
    UI::RunLayout();
    // The step is now 100 + 10, so the third child sits at 230 - 220 = 10.
    EXPECT_FLOAT_EQ(kids[2]->transform().LocalPosition().y, 300 - 20 - 50 - 2 * 110);

    // A row aligned to the lower right, children sized by the group.
    Ref<Object> row = MakeRect("Row", canvas, {0, 0}, {600, 200});
    auto h = row->AddComponent<HorizontalLayoutGroup>();
    h->childAlignment = UiAlign::LowerRight;
    h->spacing = 20;
    // Lets the group set the width of its children from what they prefer. R0 asks for 80 through
    // its LayoutElement and no longer has the 10 it was made with.
    h->childControlWidth = true;
    Ref<Object> r0 = MakeRect("R0", row, {0, 0}, {10, 50});
    Ref<Object> r1 = MakeRect("R1", row, {0, 0}, {10, 50});
    auto le = r0->AddComponent<LayoutElement>();
    le->preferredWidth = 80;
    UI::RunLayout();
    EXPECT_EQ(RectTransform::Of(*r0)->Size(), Vec2(80, 50));
    // R1 is last in the row and so touches the right edge at 300. Its width stays 10, which puts
    // the centre at 295.
    EXPECT_FLOAT_EQ(r1->transform().LocalPosition().x, 300 - 5);
    // Counted leftwards from the edge: R1's 10, the spacing of 20, then half of R0's new 80, which
    // gives 230.
    EXPECT_FLOAT_EQ(r0->transform().LocalPosition().x, 300 - 10 - 20 - 40);
    // The lower edge is at -100, and half of the height of 50 is added to reach the centre.
    EXPECT_FLOAT_EQ(r0->transform().LocalPosition().y, -100 + 25);
    // A disabled group leaves its children alone; an ignoring element is skipped.
    le->ignoreLayout = true;
    h->SetEnabled(false);
    // Moved off its place in the row. A group that was still at work would put it back to x 295 in
    // the next pass.
    r1->transform().SetLocalPosition({0, 0, 0});
    UI::RunLayout();
    EXPECT_EQ(r1->transform().LocalPosition(), Vec3(0, 0, 0));
}

// The fitter takes its height from the grid, and the grid places its cells from the top of the
// fitted height. Both must have settled after a single layout pass.
TEST_F(UiTest, GridAndContentSizeFitter) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> grid = MakeRect("Grid", canvas, {0, 0}, {350, 100});
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    auto fit = grid->AddComponent<ContentSizeFitter>();
    // Set for the height alone, so the width stays 350 and goes on deciding how many columns fit.
    fit->verticalFit = FitMode::PreferredSize;
    std::vector<Ref<Object>> cells;
    // The cells are made 1 x 1 on purpose: the grid has to give them its own cell size.
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("C" + std::to_string(i), grid, {0, 0}, {1, 1}));
    UI::RunLayout();
    // 3 columns fit in 350; 7 cells make 3 rows: 3 * 50 + 2 * 5.
    EXPECT_EQ(RectTransform::Of(*grid)->Size(), Vec2(350, 160));
    EXPECT_EQ(RectTransform::Of(*cells[4])->Size(), Vec2(100, 50));
    // Index 4 is the second column of the second row. From the left edge at -175, one step of 110
    // and half a cell give -15.
    EXPECT_FLOAT_EQ(cells[4]->transform().LocalPosition().x, -175 + 110 + 50);
    // The top is at 80, half of the fitted 160, not at 50 as with the original height. One row
    // step of 55 and half a cell bring it to 0.
    EXPECT_FLOAT_EQ(cells[4]->transform().LocalPosition().y, 80 - 55 - 25);
}

// Pointer id -1 answers for the mouse, which can hover, and id 0 for the first touch, which exists
// just while something is pressed.
TEST_F(UiTest, PointerOverUiByPointerIdWithoutConsumingRawInput) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    MakeImage("Img", canvas, {0, 0}, {200, 200});
    Input::QueuePointerMove(Px({0, 500}));
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(-1));
    Input::QueuePointerMove(Px({0, 0}));
    Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(-1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));  // no touch yet
    Press({0, 0});
    // The press queued for the pointer also counts as touch 0, so both ids now report the UI.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the UI took the press; game code still sees it
    EXPECT_EQ(Input::TouchCount(), 1);
    // Lifts the pointer so that the test does not end in the middle of a press.
    Release();
}

// Other tests here run without an EventSystem object, and clicks still work. This one adds the
// component to show that switching it off stops them.
TEST_F(UiTest, DisabledEventSystemBlocksEveryElement) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    MakeButton("A", canvas, {0, 0});
    Ref<Object> es = Object::Create("EventSystem");
    auto sys = es->AddComponent<EventSystem>();
    Tap({0, 0});
    EXPECT_EQ(Only("A.ping").size(), 1u);
    sys->SetEnabled(false);
    Tap({0, 0});
    // The count is still 1, which comes from the first tap. The log is not cleared between taps,
    // so a second click would make it 2.
    EXPECT_EQ(Only("A.ping").size(), 1u);
    // Switched off during a press: the press ends without a click.
    sys->SetEnabled(true);
    Press({0, 0});
    sys->SetEnabled(false);
    // A frame has to pass while the system is off. The later release then finds it on again, but
    // the press that began before must not turn into a click.
    Frames(1);
    sys->SetEnabled(true);
    Release();
    EXPECT_EQ(Only("A.ping").size(), 1u);
}

// The receiving end of event-trigger entries: logs each call as "hold.<what>".
class HoldTarget : public Component {
public:
    // Scene data names its method as a string, so each method that an entry may call has to be
    // registered here under that name.
    static void Describe(TypeBuilder<HoldTarget>& t) {
        t.Method("SetButton", &HoldTarget::SetButton);
        t.Method("SetButtonUp", &HoldTarget::SetButtonUp);
        t.Method("SetOverPause", &HoldTarget::SetOverPause);
        t.Method("Note", &HoldTarget::Note);
    }
    // The bool comes from the entry's fixed "arg" and is written out as a word, so the log shows
    // which value was passed.
    void SetButton(bool left) { Recorder::Log().push_back(std::string("hold.button ") + (left ? "left" : "right")); }
    // Takes no argument. Entries bound to it carry a null "arg".
    void SetButtonUp() { Recorder::Log().push_back("hold.up"); }
    void SetOverPause(bool over) { Recorder::Log().push_back(std::string("hold.over ") + (over ? "true" : "false")); }
    void Note(std::string what) { Recorder::Log().push_back("hold." + what); }
};

// Adds to UiTest a scene built from JSON, so that trigger entries are bound the way scene data
// binds them and not by hand as in MakeButton.
class EventTriggerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Separate from the flag of the same name in UiTest::SetUp: a static local belongs to its
        // own function, so each guards its own type.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto s = Types().Owner(90);
            Types().Add<HoldTarget>("Test.HoldTarget");
        }
    }
    // A canvas with the target and two triggers: "Left" (300 x 200 at (-300, 0)) bound by
    // scene data to `left`, and "Right" (at (300, 0)) to `right`.
    void Build(const char* left, const char* right) {
        // `left` and `right` are pasted in as the whole "fields" object of each trigger, so they
        // must be valid JSON objects, and "{}" leaves a trigger without entries. The entries find
        // the receiver by the object name "Target".
        std::string text = std::string(R"({"objects": [
            {"name": "Target", "components": [{"type": "Test.HoldTarget"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
              {"name": "Left", "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [-300, 0], "sizeDelta": [300, 200]}},
                {"type": "Image"}, {"type": "EventTrigger", "fields": )") + left + R"(}]},
              {"name": "Right", "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [300, 0], "sizeDelta": [300, 200]}},
                {"type": "Image"}, {"type": "EventTrigger", "fields": )" + right + R"(}]}]}]})";
        auto r = SceneFiles::Build(json::parse(text), "trigger.json", false, 90);
        // The message indexes the first error, which is fine because it is evaluated just when the
        // assertion fails and the list is not empty.
        ASSERT_TRUE(r.errors.empty()) << r.errors[0];
        // The built roots are not yet part of the running world. Attaching them without a parent
        // puts them at the top level, and the frame after that lets the scene start before a test
        // uses it.
        for (Object* o : r.roots) World::Get().Attach(o, nullptr);
        Frames(1);
        // Start-up lines are dropped so that a test sees what its own input caused.
        Recorder::Log().clear();
    }
    // Keeps lines that begin with "hold.", the prefix shared by HoldTarget and the listeners in
    // these tests. rfind with position 0 can match just at the start, so it acts as a prefix test.
    Strings Calls() const {
        Strings out;
        for (auto& s : Recorder::Log())
            if (s.rfind("hold.", 0) == 0) out.push_back(s);
        return out;
    }
};

// An entry that calls the target with a fixed argument.
#define HOLD_ENTRY(method, arg) R"({"target": "Target", "type": "Test.HoldTarget", "method": ")" method R"(", "arg": )" arg "}"

TEST_F(EventTriggerTest, SceneBoundEntriesRunInOrderAndTheUpGoesToTheElementThatTookTheDown) {
    // Neighbouring string literals are joined by the compiler, which is how the raw pieces and the
    // HOLD_ENTRY pieces become one JSON text. The second macro argument is itself JSON, so a
    // string value needs its own quotes inside R"(...)".
    Build(R"({"onPointerDown": [)" HOLD_ENTRY("SetButton", "true") "," HOLD_ENTRY("Note", R"("down")") R"(],
              "onPointerUp": [)" HOLD_ENTRY("SetButtonUp", "null") R"(],
              "onPointerClick": [)" HOLD_ENTRY("Note", R"("click")") "]}",
          R"({"onPointerDown": [)" HOLD_ENTRY("SetButton", "false") R"(],
              "onPointerUp": [)" HOLD_ENTRY("SetButtonUp", "null") "]}");
    auto trigger = FindObjectByPath("Canvas/Left")->GetComponent<EventTrigger>();
    // Added at run time next to the entry from the scene. The expected order puts "hold.listener"
    // after "hold.up".
    trigger->onPointerUp.AddListener(nullptr, [] { Recorder::Log().push_back("hold.listener"); });
    // Pressed, held and released: each entry once, persistent entries first.
    Press({-300, 0});
    // Holding for many frames must not repeat the down.
    Frames(30);
    EXPECT_EQ(Calls(), (Strings{"hold.button left", "hold.down"}));
    Release();
    // The up, with its entry and its listener, is finished before the click is sent.
    EXPECT_EQ(Calls(), (Strings{"hold.button left", "hold.down", "hold.up", "hold.listener", "hold.click"}));
    // A press that slides off (onto the other trigger) and is released there: the up still
    // goes to the element that got the down, and there is no click.
    Recorder::Log().clear();
    Press({300, 0});
    // Slides over Left, which has down and up entries of its own.
    MoveTo({-300, 0});
    MoveTo({0, 600});
    Release();
    // One "hold.up" and no "hold.listener" shows that the up came from Right, since Left would
    // have run its listener too. No click follows, as the release was over neither trigger.
    EXPECT_EQ(Calls(), (Strings{"hold.button right", "hold.up"}));
}

// The same movements are read differently by platform: a mouse hovers without a button, while a
// finger counts as a pointer just as long as it touches.
TEST_F(EventTriggerTest, EnterAndExitFollowThePointerOnTheDesktopAndOnlyWhileAFingerIsDownOnAPhone) {
    Build(R"({"onPointerEnter": [)" HOLD_ENTRY("SetOverPause", "true") R"(],
              "onPointerExit": [)" HOLD_ENTRY("SetOverPause", "false") "]}",
          "{}");
    MoveTo({-300, 0});
    // Left spans x from -450 to -150 and y from -100 to 100, so this point is still inside and
    // must not cause a second enter.
    MoveTo({-250, 50});
    MoveTo({0, 600});
    EXPECT_EQ(Calls(), (Strings{"hold.over true", "hold.over false"}));
    Recorder::Log().clear();
    Platform::SetKind(PlatformKind::Android);
    MoveTo({-300, 0});  // no finger down: no pointer
    EXPECT_TRUE(Calls().empty());
    Press({-300, 0});
    // Lifting the finger ends the hover as well, so on the phone an enter and an exit come from
    // one tap in place.
    Release();
    Platform::SetKind(PlatformKind::Desktop);
    EXPECT_EQ(Calls(), (Strings{"hold.over true", "hold.over false"}));
}

// Being an EventTrigger is not enough to take an event. What has no handler on the trigger goes on
// to the parent, and that is decided anew as handlers are added.
TEST_F(EventTriggerTest, ATriggerTakesOnlyTheEventsItHasHandlersFor) {
    // A hover-only trigger on a button's child image: the press and the click still reach
    // the button above it.
    Build(R"({"onPointerEnter": [)" HOLD_ENTRY("Note", R"("enter")") "]}", "{}");
    Ref<Object> left = FindObjectByPath("Canvas/Left");
    Ref<Object> button = Object::Create("Button", FindObjectByPath("Canvas"));
    // The button covers the screen but has no graphic, so the hits in this test come through
    // Left's image.
    button->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
    auto b = button->AddComponent<Button>();
    b->onClick.AddListener(nullptr, [] { Recorder::Log().push_back("hold.button click"); });
    // The button is centred on the canvas, so Left stays at (-300, 0) under its new parent and the
    // taps still find it.
    left->SetParent(button, true);
    Tap({-300, 0});
    // The trigger reports the enter it has an entry for, and the press and click pass up to the
    // button.
    EXPECT_EQ(Calls(), (Strings{"hold.enter", "hold.button click"}));
    // Handlers added at run time count: a listener on the down makes it take presses.
    auto trigger = left->GetComponent<EventTrigger>();
    trigger->onPointerDown.AddListener(nullptr, [] { Recorder::Log().push_back("hold.down listener"); });
    Recorder::Log().clear();
    Tap({-300, 0});
    // The trigger now takes the down, yet the click still goes to the button, so having a down
    // handler does not swallow the click. There is no second enter because the mouse never left
    // Left after the first tap.
    EXPECT_EQ(Calls(), (Strings{"hold.down listener", "hold.button click"}));
}

#undef HOLD_ENTRY

// Covers rounding, clamping and change reports. The slider runs from x -200 to 200 over values 0
// to 3.
TEST_F(UiTest, SliderStepsToWholeNumbersAndReportsFloats) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> o = MakeImage("Slider", canvas, {0, 0}, {400, 40});
    auto s = o->AddComponent<Slider>();
    s->maxValue = 3;
    s->wholeNumbers = true;
    std::vector<float> seen;
    // The float is asked for by type, so a slider that passed its whole numbers as integers would
    // fail here.
    s->onValueChanged.AddListener(nullptr, [&](const Arg& a) { seen.push_back(std::get<float>(a)); });
    Press({90, 0});  // 0.725 of the way: 2.175 -> 2
    // 399 of 400 units is 0.9975 of the way, or 2.9925, which rounds to 3.
    MoveTo({199, 0});
    Release();
    EXPECT_EQ(seen, (std::vector<float>{2, 3}));
    // 7.4 is held to the maximum of 3, which is already the value, so nothing is reported.
    s->SetValue(7.4f);
    EXPECT_EQ(s->Value(), 3);
    EXPECT_EQ(seen.size(), 2u);  // unchanged: no call
}

// Drags a content of height 1000 inside a view of height 400, which leaves 600 to scroll. A drag
// must move the content, stop at its end and not count as a click.
TEST_F(UiTest, ScrollDragMovesClampedContentAndCancelsTheClickBeneath) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> view = MakeImage("View", canvas, {0, 0}, {400, 400});
    view->AddComponent<RectMask2D>();
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Without inertia the content stays where the drag left it, so exact positions can be compared
    // after the release.
    scroll->inertia = false;
    Ref<Object> content = MakeRect("Content", view, {0, 0}, {400, 1000});
    auto crt = RectTransform::Of(*content);
    // With the anchor and the pivot both at the top, an anchored y of 0 shows the start of the
    // content and a larger y is the distance scrolled.
    crt->SetAnchors({0.5f, 1}, {0.5f, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetAnchoredPosition({0, 0});
    scroll->content = crt;
    MakeButton("Item", content, {0, -100});  // content top at 200: item centred at y 100
    Ref<Object> hidden = MakeImage("Hidden", content, {0, -900}, {100, 100});
    // Outside the viewport's mask: not hit.
    EXPECT_NE(EventSystem::Raycast(Px({0, -500})), hidden);
    Press({0, 100});
    for (int i = 1; i <= 5; ++i) MoveTo({0, 100 + float(i) * 40});
    Release();
    EXPECT_TRUE(Only("Item.ping").empty());
    // The pointer went from y 100 to y 300, and the content moved by the same 200. The view ends
    // at y 200, so the drag goes on after the pointer has left it.
    EXPECT_FLOAT_EQ(crt->AnchoredPosition().y, 200);
    // Dragging far past the end is held at it.
    Press({0, 0});
    for (int i = 1; i <= 10; ++i) MoveTo({0, float(i) * 100});
    Release();
    // Another 1000 on top of 200 would be 1200, but the content stops at 1000 - 400 = 600, where
    // the normalized position is 0.
    EXPECT_FLOAT_EQ(crt->AnchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

// Show and Hide act on a change of state only, and a WidgetButton picks its sprite from whether it
// is pressed. A Recorder on the same object makes both visible in the log.
TEST_F(UiTest, WidgetsShowOnlyOnChangeAndButtonsShowTheirStateSprite) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> cover = MakeRect("Cover", canvas, {0, 0}, {100, 100});
    auto sprite = cover->AddComponent<WidgetSprite>();
    sprite->atlas = Assets::Load<SpriteAtlas>("UI/Menu");
    // The rest of the test needs this atlas, so a failed load stops it here.
    ASSERT_TRUE(sprite->atlas);
    sprite->SetSpriteName("lock");
    auto rec = cover->AddComponent<Recorder>();
    rec->id = "cover";
    Recorder::Log().clear();
    sprite->Show();
    sprite->Hide();
    sprite->Hide();
    sprite->Show();
    // Four calls give two lines: the first Show finds the sprite already shown and the second Hide
    // finds it already hidden. The Recorder sees them because hiding affects the whole object, not
    // just the sprite.
    EXPECT_EQ(Only("cover."), (Strings{"cover.disable", "cover.enable"}));
    sprite->SetAlpha(0.7f);
    EXPECT_FLOAT_EQ(sprite->DrawnColor().a, 0.7f);
    EXPECT_EQ(sprite->SpriteName(), "lock");

    Ref<Object> bo = MakeRect("Sound", canvas, {300, 0}, {100, 100});
    auto wb = bo->AddComponent<WidgetButton>();
    wb->atlas = sprite->atlas;
    wb->normalSprite = "sound-on-128";
    wb->pressedSprite = "sound-pressed";
    // The sprite fields were written directly, so the button is told to show the one that fits its
    // state.
    wb->Refresh();
    auto r2 = bo->AddComponent<Recorder>();
    r2->id = "sound";
    HandlerList::Entry e;
    e.target = bo;
    e.typeName = "Test.Recorder";
    e.type = &TypeOf<Recorder>();
    e.method = "Ping";
    wb->onClick.entries.push_back(e);
    Press({300, 0});
    // Read while the pointer is still down, before the release brings the normal sprite back.
    EXPECT_EQ(wb->CurrentSprite(), "sound-pressed");
    Release();
    EXPECT_EQ(Only("sound.ping").size(), 1u);
    EXPECT_TRUE(Automation::IsButtonFor(*bo, "Test.Recorder", "Ping"));
    wb->SetSprites("sound-off-128");
    // The button is not held, so its new normal sprite shows without another Refresh.
    EXPECT_EQ(wb->SpriteName(), "sound-off-128");
    wb->SetIsEnabled(false);
    // A disabled button no longer counts as one that leads to Ping, even though its entry is still
    // in the list.
    EXPECT_FALSE(Automation::IsButtonFor(*bo, "Test.Recorder", "Ping"));
    Tap({300, 0});
    // Still the one ping from the first press, as the disabled button ignored this tap.
    EXPECT_EQ(Only("sound.ping").size(), 1u);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// Runs four one-second tweens side by side on one object and checks that each changed just its own
// value.
TEST_F(UiTest, TweenShortcutsMoveTheUiViews) {
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> panel = MakeImage("Panel", canvas, {-300, 0}, {100, 100});
    auto rt = RectTransform::Of(*panel);
    auto group = panel->AddComponent<CanvasGroup>();
    auto img = panel->GetComponent<UiImage>();
    img->type = ImageType::Filled;
    Tweens::AnchorPosX(*rt, 0, 1).SetEase(Ease::Linear);
    // Fading the group changes its alpha, while fading the image further down changes the alpha of
    // its colour. The two end at 0 and 0.2, so a mix-up would show.
    Tweens::Fade(*group, 0, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(*img, 0.5f, 1).SetEase(Ease::Linear);
    Tweens::Fade(*img, 0.2f, 1).SetEase(Ease::Linear);
    // Enough frames for the one-second tweens to reach their end values, which are then compared
    // with a small tolerance.
    Frames(61);
    EXPECT_NEAR(rt->AnchoredPosition().x, 0, 1e-3);
    // The tween works on the anchored position, and the transform has to have followed it.
    EXPECT_NEAR(panel->transform().LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(group->alpha, 0, 1e-4);
    EXPECT_NEAR(img->fillAmount, 0.5f, 1e-4);
    EXPECT_NEAR(img->color.a, 0.2f, 1e-4);
}

// The layout check: texts by their ink, buttons with a visible graphic, masks and panels
// drawn over; each case is a fresh canvas with one arrangement.
TEST_F(UiTest, TheLayoutCheckNamesTextsAndButtonsThatLeaveTheScreenOrMeet) {
    // Font size and alignment are fixed, so the ink depends on the string alone and sits in the
    // middle of its box. Returns the text so that a case can change its colour.
    auto text = [](Ref<Object> o, const std::string& s) {
        auto t = o->AddComponent<Text>();
        t->text = s;
        t->fontSize = 40;
        t->alignment = UiAlign::MiddleCenter;
        return t;
    };
    struct Case {
        const char* name;
        // The builders use `text` and the fixture's Make helpers by reference, so the table must
        // not outlive this test's body.
        std::function<void(Ref<Object>)> build;
        Strings expected;  // the start of each problem line
    };
    const Case cases[] = {
        {"apart", [&](Ref<Object> c) {
             text(MakeRect("A", c, {0, 300}, {400, 80}), "HELLO");
             MakeButton("B", c, {0, -300});
         }, {}},
        {"ink, not the box, counts", [&](Ref<Object> c) {
             // The boxes overlap: A reaches y 200 and B starts at 110. The letters themselves are
             // one line in the middle of each box, far enough apart to be no problem.
             text(MakeRect("A", c, {0, 0}, {1000, 400}), "HI");
             text(MakeRect("B", c, {0, 150}, {1000, 80}), "THERE");
         }, {}},
        {"two texts meet", [&](Ref<Object> c) {
             text(MakeRect("A", c, {0, 0}, {400, 80}), "HELLO");
             text(MakeRect("B", c, {40, 10}, {400, 80}), "WORLD");
         }, {"Canvas/A (text) overlaps Canvas/B (text)"}},
        {"a text across a button's edge", [&](Ref<Object> c) {
             // The button's top edge is at y 60, exactly where the text is centred, so the ink
             // lies half on the button and half off it.
             MakeButton("B", c, {0, 0}, {300, 120});
             text(MakeRect("A", c, {0, 60}, {300, 120}), "PLAY");
         }, {"Canvas/B (button) overlaps Canvas/A (text)"}},
        {"a text wholly on a button it is not a child of", [&](Ref<Object> c) {
             // Same sizes as in the case before, but the text is centred on the button. Lying
             // wholly on it makes it read as a label, even though it is a sibling.
             MakeButton("B", c, {0, 0}, {300, 120});
             text(MakeRect("A", c, {0, 0}, {300, 120}), "PLAY");
         }, {}},
        {"a caption inside its button", [&](Ref<Object> c) {
             auto b = MakeButton("B", c, {0, 0}, {300, 120});
             text(MakeRect("Caption", Ref<Object>(&b->object()), {0, 0}, {300, 120}), "PLAY");
         }, {}},
        {"a caption wider than its button", [&](Ref<Object> c) {
             // The text is a child of a button just 120 wide, so its ink sticks out on the left
             // and right.
             auto b = MakeButton("B", c, {0, 0}, {120, 120});
             text(MakeRect("Caption", Ref<Object>(&b->object()), {0, 0}, {600, 120}), "PLAY AGAIN NOW");
         }, {"Canvas/B/Caption (text) spills out of Canvas/B"}},
        {"a caption below its icon button", [&](Ref<Object> c) {
             // The button ends at y -60 and the caption's box begins at -70. A caption wholly
             // outside its button is accepted, unlike one that crosses the edge.
             auto b = MakeButton("B", c, {0, 0}, {120, 120});
             text(MakeRect("Caption", Ref<Object>(&b->object()), {0, -100}, {300, 60}), "SOUND");
         }, {}},
        {"a label on a panel of a screen under a pop-up", [&](Ref<Object> c) {
             // The card's lower edge is at y 50, where the label is centred, but the pop-up is
             // drawn between them and covers the card. The last panel case has the same geometry
             // without the pop-up and does report it.
             MakeImage("Card", c, {0, 200}, {600, 300});
             auto popup = MakeImage("Popup", c, {0, 0}, {1080, 1920});
             popup->GetComponent<UiImage>()->color = Color(0, 0, 0, 0.8f);
             text(MakeRect("Label", popup, {0, 50}, {600, 80}), "NEXT");
         }, {}},
        {"partly off the screen", [&](Ref<Object> c) {
             // The screen's left edge is at x -540 and the text is centred at -560, so it is cut
             // in the middle.
             text(MakeRect("A", c, {-560, 0}, {400, 80}), "HELLO");
         }, {"Canvas/A (text) leaves the screen"}},
        {"parked wholly off the screen", [&](Ref<Object> c) {
             // Nothing of this text is on the screen, which counts as put away and not as a
             // mistake.
             text(MakeRect("A", c, {-2000, 0}, {400, 80}), "HELLO");
         }, {}},
        {"an invisible tap area and a transparent text", [&](Ref<Object> c) {
             // A button whose graphic has alpha 0 still takes taps but shows nothing that a text
             // could collide with. The faded text lies right on the visible one and is left out
             // for the same reason.
             auto b = MakeButton("B", c, {0, 0}, {1080, 1920});
             b->object().GetComponent<UiImage>()->color.a = 0;
             text(MakeRect("A", c, {0, 0}, {400, 80}), "HELLO");
             text(MakeRect("Gone", c, {0, 0}, {400, 80}), "FADED")->color.a = 0;
         }, {}},
        {"hidden under a panel drawn later", [&](Ref<Object> c) {
             // Both texts are at the same spot. The panel between them is drawn after the first,
             // and at alpha 0.7 it is opaque enough to count as hiding it.
             text(MakeRect("Hud", c, {0, 0}, {400, 80}), "SCORE");
             auto dim = MakeImage("Dim", c, {0, 0}, {1080, 1920});
             dim->GetComponent<UiImage>()->color = Color(0, 0, 0, 0.7f);
             text(MakeRect("Card", dim, {0, 0}, {400, 80}), "GAME OVER");
         }, {}},
        {"across the edge of a panel", [&](Ref<Object> c) {
             // The card spans y from 50 to 350, so the label at y 50 lies across its lower edge
             // with nothing drawn between them.
             MakeImage("Card", c, {0, 200}, {600, 300});
             text(MakeRect("Label", c, {0, 50}, {600, 80}), "NEXT");
         }, {"Canvas/Label (text) crosses the edge of Canvas/Card"}},
        {"clipped away by a mask", [&](Ref<Object> c) {
             // The view shows y from -100 to 100, so B at 400 is clipped away. C stands at the
             // same place outside the mask, and the two must not be reported as meeting.
             auto view = MakeRect("View", c, {0, 0}, {400, 200});
             view->AddComponent<RectMask2D>();
             text(MakeRect("A", view, {0, 0}, {400, 80}), "SEEN");
             text(MakeRect("B", view, {0, 400}, {400, 80}), "SCROLLED AWAY");
             text(MakeRect("C", c, {0, 400}, {400, 80}), "OTHER");
         }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App::Get().Reset();
        Ref<Object> canvas = MakeCanvas("Canvas");
        c.build(canvas);
        // The check runs on a scene that has been through one frame.
        Frames(1);
        Strings got = Automation::LayoutProblems();
        // The sizes must match before the loop indexes `expected`. The first problem line is
        // printed as a hint, if there is one.
        ASSERT_EQ(got.size(), c.expected.size()) << (got.empty() ? "" : got[0]);
        // Compares the start of each line, so whatever detail follows the names is free to change.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].rfind(c.expected[i], 0), 0u) << got[i];
    }
    // A scope keeps only the items under it.
    App::Get().Reset();
    Ref<Object> canvas = MakeCanvas("Canvas");
    text(MakeRect("A", canvas, {0, 0}, {400, 80}), "HELLO");
    text(MakeRect("B", canvas, {40, 10}, {400, 80}), "WORLD");
    Frames(1);
    // The pair from the "two texts meet" case: with just A in scope there is no partner left to
    // overlap, while the whole canvas gives the one problem.
    EXPECT_EQ(Automation::LayoutProblems("Canvas/A").size(), 0u);
    EXPECT_EQ(Automation::LayoutProblems("Canvas").size(), 1u);
}

}  // namespace
}  // namespace enginetest
