// Cameras: coordinate conversions on the fixed 1080x1920 screen, the main camera
// rule, visibility and the became-invisible hook.
#include "tests/engine/RenderSupport.h"

namespace enginetest {
namespace {

class Cameras : public RenderTest {};

// Compares each component on its own, with eps as an absolute tolerance in the units of the
// values.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Cameras, OrthographicConversionsOnAPortraitScreen) {
    auto cam = MakeOrthoCamera(5, {0, 0, -10});
    // Aspect 1080/1920: the view is 5.625 wide and 10 high.
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5625f);
    // The z of a screen point is its distance in front of the camera, which stands at z = -10: 10
    // lands on world 0, 12 on 2 and 0.3 on -9.7. For {270, 1440}, x is 270/1080 = 0.25 of the
    // width, so (0.25 - 0.5) * 5.625 = -1.40625, and y is (0.75 - 0.5) * 10 = 2.5.
    struct Case {
        Vec3 screen, world;
    } cases[] = {
        {{540, 960, 10}, {0, 0, 0}},
        {{0, 0, 10}, {-2.8125f, -5, 0}},
        {{1080, 1920, 10}, {2.8125f, 5, 0}},
        {{270, 1440, 12}, {-1.40625f, 2.5f, 2}},
        {{540, 0, 0.3f}, {0, -5, -9.7f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen.x << "," << c.screen.y);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        // A world unit is 1920 / 10 = 192 pixels here, which magnifies rounding errors, so pixels
        // get the looser tolerance.
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f);
    }
    ExpectNear(cam->ViewportToScreenPoint({0.25f, 0.75f, 0}), {270, 1440, 0});
    ExpectNear(cam->ScreenToViewportPoint({270, 1440, 3}), {0.25f, 0.75f, 3});
    Ray r = cam->ScreenPointToRay({540, 960});
    // The ray starts on the near plane, not at the camera's own position.
    ExpectNear(r.origin, {0, 0, -10 + cam->nearClipPlane});
    ExpectNear(r.direction, {0, 0, 1});
    // A moved, resized camera shifts and scales the mapping.
    cam->transform().SetPosition({3, -2, -10});
    cam->orthographicSize = 10;
    // Size 10 makes the view 20 high and 11.25 wide, so the right edge lies 5.625 from the
    // camera's x of 3, and mid-height is its y of -2.
    ExpectNear(cam->ScreenToWorldPoint({1080, 960, 10}), {3 + 5.625f, -2, 0});
}

TEST_F(Cameras, RotatedAndPerspectiveCamerasRoundTrip) {
    auto cam = MakeOrthoCamera(4);
    // An isometric view: any orientation of the orthographic projection.
    cam->transform().SetPosition({-10, 10, -10});
    cam->transform().SetEulerAngles({30, 45, 0});
    // Going to the world and back checks that the two conversions are inverses under rotation,
    // without needing expected world positions.
    for (Vec3 s : {Vec3(100, 200, 15), Vec3(900, 1700, 3), Vec3(540, 960, 20)})
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 2e-2f);
    cam->orthographic = false;
    cam->fieldOfView = 60;
    for (Vec3 s : {Vec3(100, 200, 15), Vec3(900, 1700, 3), Vec3(540, 960, 20)})
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 2e-2f);
    // The centre ray of a perspective camera runs along its forward axis.
    Ray r = cam->ScreenPointToRay({540, 960});
    ExpectNear(r.direction, cam->transform().Forward());
}

TEST_F(Cameras, ScreenPointToLocalPointInARectangle) {
    auto cam = MakeOrthoCamera(5);
    Ref<Object> rect = Object::Create("Rect");
    rect->transform().SetPosition({1, 1, 0});
    rect->transform().SetLocalScale({2, 2, 1});
    Vec2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect->transform(), {540, 960}, cam.Get(), local));
    // The screen centre is world (0, 0); relative to a rectangle at (1, 1) with scale 2 that is (0
    // - 1) / 2 = -0.5 on both axes.
    EXPECT_NEAR(local.x, -0.5f, 1e-4f);
    EXPECT_NEAR(local.y, -0.5f, 1e-4f);
    // Without a camera the rectangle is in screen pixels (an overlay canvas).
    rect->transform().SetPosition({500, 900, 0});
    rect->transform().SetLocalScale({1, 1, 1});
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect->transform(), {540, 960}, nullptr, local));
    // With no camera the offset is plain pixel subtraction: 540 - 500 = 40 and 960 - 900 = 60.
    EXPECT_NEAR(local.x, 40, 1e-3f);
    EXPECT_NEAR(local.y, 60, 1e-3f);
}

TEST_F(Cameras, MainCameraIsTheFirstEnabledTaggedCameraInSceneOrder) {
    auto a = MakeOrthoCamera();
    auto b = MakeOrthoCamera();
    Ref<Object> plain = Object::Create("Plain");
    // This camera is enabled but gets no tag, so it must not become the main one, even when no
    // other candidate is left further down.
    plain->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
    a->SetEnabled(true);
    // Moving b's object to the front of the scene order puts it before a, although it was created
    // later.
    b->object().SetSiblingIndex(0);
    EXPECT_EQ(Camera::Main(), b);
    b->object().SetActive(false);
    EXPECT_EQ(Camera::Main(), a);
    Destroy(Ref<Object>(&a->object()));
    Frames(1);
    EXPECT_FALSE(Camera::Main());
    // Every enabled camera renders, in increasing depth.
    b->object().SetActive(true);
    b->depth = 5;
    auto all = Camera::AllCameras();
    // With a destroyed, b and the untagged camera remain; depth 5 sorts b last.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.back(), b);
}

TEST_F(Cameras, VisibilityFollowsBoundsScaleAndTheFrustum) {
    auto cam = MakeOrthoCamera(5);
    auto s = MakeSprite("Dot", "Sprites/Dot", {0, 0, 0});
    // 128 px at 128 px per unit: one unit across.
    EXPECT_NEAR(s->WorldBounds().Size().x, 1.0f, 1e-5f);
    s->transform().SetLocalScale({3, 0.5f, 1});
    EXPECT_NEAR(s->WorldBounds().Size().x, 3.0f, 1e-5f);  // same frame
    EXPECT_NEAR(s->LocalBounds().Size().x, 1.0f, 1e-5f);  // the sprite's own bounds
    // Scaled, the sprite reaches 1.5 units sideways and 0.25 up and down. The view's half width is
    // 2.8125 and its half height 5, so the sprite leaves sight beyond x = 4.3125 and y = 5.25: 4.2
    // and 5.2 are seen, 4.4 and 5.3 are not. The z cases put it behind the camera, then 999 and
    // 1001 units away, on either side of the far plane.
    struct Case {
        Vec3 pos;
        bool visible;
    } cases[] = {{{0, 0, 0}, true},   {{4.2f, 0, 0}, true},  {{4.4f, 0, 0}, false}, {{0, 5.2f, 0}, true},
                 {{0, 5.3f, 0}, false}, {{0, 0, -10.5f}, false}, {{0, 0, 989}, true}, {{0, 0, 991}, false}};
    for (const auto& c : cases) {
        s->transform().SetPosition(c.pos);
        EXPECT_EQ(s->IsVisibleFrom(*cam), c.visible) << c.pos.x << "," << c.pos.y << "," << c.pos.z;
    }
    s->SetEnabled(false);
    s->transform().SetPosition({0, 0, 0});
    // Back at the centre of the view, so only the disabled state can hide it.
    EXPECT_FALSE(s->IsVisibleFrom(*cam));
}

class InvisibleCounter : public Component {
public:
    int count = 0;
    void EngineBecameInvisible() override { ++count; }
};

TEST_F(Cameras, BecameInvisibleFiresOnceWhenNoCameraSeesTheRendererAnyMore) {
    static bool registered = false;
    if (!registered) {
        auto sc = Types().Owner(90);
        Types().Add<InvisibleCounter>("Test.InvisibleCounter");
        registered = true;
    }
    MakeOrthoCamera(5);
    auto s = MakeSprite("Dot", "Sprites/Dot", {0, 0, 0});
    auto counter = s->object().AddComponent<InvisibleCounter>();
    Frames(2);
    EXPECT_TRUE(s->IsVisible());
    s->transform().SetPosition({0, 20, 0});
    // Several frames pass out of sight, yet the count stays 1: the hook fires on the change from
    // visible to invisible, not per frame.
    Frames(3);
    EXPECT_FALSE(s->IsVisible());
    EXPECT_EQ(counter->count, 1);
    // Seen by a second camera: still visible.
    Ref<Object> o2 = Object::Create("Cam2");
    o2->transform().SetPosition({0, 20, -10});
    o2->AddComponent<Camera>();
    Frames(1);
    EXPECT_TRUE(s->IsVisible());
    // Switching off the only camera that sees the sprite is a second change to invisible, so the
    // count reaches 2 without the sprite moving.
    o2->SetActive(false);
    Frames(1);
    EXPECT_EQ(counter->count, 2);
}

}  // namespace
}  // namespace enginetest
