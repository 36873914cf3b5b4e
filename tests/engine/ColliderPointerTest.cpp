// Pointer events on colliders picked through the main camera.
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/pointer/ColliderPointer.h"
#include "engine/render/Camera.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

// Records each pointer hook as a word in call order, so a test can compare the whole sequence,
// including events that must not occur.
class Tappable : public Component, public ColliderPointerListener {
public:
    std::vector<std::string> events;
    void EngineMouseDown() override { events.push_back("down"); }
    void EngineMouseDrag() override { events.push_back("drag"); }
    void EngineMouseUp() override { events.push_back("up"); }
    void EngineMouseUpAsButton() override { events.push_back("click"); }
    void EngineMouseEnter() override { events.push_back("enter"); }
    void EngineMouseExit() override { events.push_back("exit"); }
};

class ColliderPointerT : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool reg = false;
        if (!reg) {
            auto s = Types().Owner(90);
            Types().Add<Tappable>("Test.Tappable");
            reg = true;
        }
        ColliderPointer::Reset();
        auto camObj = Object::Create("Camera");
        // The tag makes this the main camera, through which colliders are picked.
        camObj->SetTag("MainCamera");
        camObj->transform().SetPosition({0, 0, -10});
        auto cam = camObj->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 10;  // 20 units tall on 1920 px: 96 px per unit
    }
    // The screen pixel of a world point at z = 0.
    static Vec2 Px(float x, float y) { return {540 + x * 96, 960 + y * 96}; }
    Ref<Tappable> Box(const std::string& name, Vec3 at) {
        auto o = Object::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider3D>();
        // The listener sits on the same object as the collider, and the returned reference gives
        // the test its event log.
        return o->AddComponent<Tappable>();
    }
};

TEST_F(ColliderPointerT, DownDragAndUpGoToThePressedColliderWhereverThePointerGoes) {
    auto a = Box("A", {0, 0, 0});
    Frames(1);
    Input::QueuePointerDown(Px(0, 0));
    Frames(1);
    Frames(2);  // held without motion: drag every frame
    Input::QueuePointerMove(Px(5, 5));
    Input::QueuePointerUp();
    Frames(2);
    // The press frame gives enter and down but no drag; the two held frames give one drag each.
    // The pointer then moves off the box and is released in one frame, giving exit and up. Up
    // still reaches the pressed collider, but no click follows because the release was elsewhere.
    std::vector<std::string> want = {"enter", "down", "drag", "drag", "exit", "up"};
    EXPECT_EQ(a->events, want);
}

TEST_F(ColliderPointerT, OnlyTheNearestColliderHearsItAndAReleaseOverItIsAClick) {
    // Seen from z = -10 this box is 15 units away and the front one 10. It is created first, so
    // picking by creation order would choose wrongly.
    auto back = Box("Back", {0, 0, 5});
    auto front = Box("Front", {0, 0, 0});
    Frames(1);
    Input::QueuePointerDown(Px(0, 0));
    Frames(1);
    Input::QueuePointerUp();
    Frames(1);
    EXPECT_TRUE(back->events.empty());
    // No frame passes between press and release, so there is no drag, and click comes after up.
    EXPECT_EQ(front->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(ColliderPointerT, TwoDimensionalCollidersArePickedAtTheirPoint) {
    auto o = Object::Create("Circle");
    o->transform().SetPosition({3, 2, 0});
    o->AddComponent<CircleCollider2D>();
    o->AddComponent<Tappable>();
    Frames(1);
    EXPECT_EQ(ColliderPointer::Pick(Px(3, 2)).Get(), o.Get());
    // The mirrored point holds no collider, so the pick comes back empty.
    EXPECT_FALSE(ColliderPointer::Pick(Px(-3, 2)));
    auto p = Automation::ScreenPointOf(*o);
    // The result may be empty, so the test stops here before reading through it.
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, Px(3, 2).x, 0.5f);
    EXPECT_NEAR(p->y, Px(3, 2).y, 0.5f);
}

}  // namespace
}  // namespace enginetest
