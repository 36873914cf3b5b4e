// The Euler convention, quaternion setters, zero scales, the maths helpers, random
// ranges and the input timing rules.
#include "engine/input/Input.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

// The comparison is strict and on the distance between the points. A NaN in either vector makes it
// false, so a broken result cannot pass as near.
bool Near(const Vec3& a, const Vec3& b, float eps = 1e-4f) { return glm::length(a - b) < eps; }

TEST(Euler, ConventionTable) {
    // Each row turns one axis vector. For {0, 90, 90} the z turn takes x to y, and the y turn then
    // leaves it at (0, 1, 0); with y first, x would go to -z and end at (0, 0, -1). The combined
    // rows thus pin the order.
    struct Case {
        Vec3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        // z first, then x, then y
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        Vec3 got = QuatFromEuler(c.euler) * c.in;
        EXPECT_TRUE(Near(got, c.out)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST(Euler, ReadBackLiesInZeroTo360AndRoundTrips) {
    Vec3 samples[] = {{10, 20, 30}, {-10, 0, 0}, {0, -90, 0}, {0, 0, 370}, {45, 135, 300}};
    for (const Vec3& e : samples) {
        Vec3 back = EulerFromQuat(QuatFromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        Vec3 v(0.3f, 0.5f, 0.8f);
        // The angles themselves are not compared, since different triples can describe one
        // rotation: -10 reads back in another form. Turning a vector with three different
        // components by both rotations shows whether they agree.
        EXPECT_TRUE(Near(QuatFromEuler(back) * v, QuatFromEuler(e) * v));
    }
    EXPECT_TRUE(Near(EulerFromQuat(QuatFromEuler({0, 0, -90})), {0, 0, 270}));
}

TEST(TransformMath, SettersNormaliseAndZeroScalesNeverGiveNaN) {
    World::Get();
    auto parent = Object::Create("P");
    auto child = Object::Create("C", parent);
    child->transform().SetLocalRotation(MakeQuat(0, 0, 0, 0));
    // A quaternion of length 0 has no direction to normalise, so the setter must store the
    // identity instead of dividing by zero.
    EXPECT_EQ(child->transform().LocalRotation(), Quat(1, 0, 0, 0));
    child->transform().SetLocalRotation(MakeQuat(0, 0, 2, 0));
    EXPECT_NEAR(glm::length(glm::vec4(child->transform().LocalRotation().x, child->transform().LocalRotation().y,
                                      child->transform().LocalRotation().z, child->transform().LocalRotation().w)),
                1.0f, 1e-6f);
    parent->transform().SetLocalScale({2, 2, 0});
    child->transform().SetPosition({1, 1, 1});
    Vec3 local = child->transform().LocalPosition();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::isnan(local[i]));
    // The parent's z scale is 0, so a world z of 1 has no local value that could produce it. The
    // division is replaced by 0, which keeps infinity and NaN out of the child's pose.
    // InverseTransformPoint follows the same rule below: 4 / 2 = 2 on x and y, 0 on z.
    EXPECT_EQ(local.z, 0.0f);
    Vec3 back = parent->transform().InverseTransformPoint({4, 4, 4});
    EXPECT_TRUE(Near(back, {2, 2, 0}));
    DestroyImmediate(parent);
}

TEST(TransformMath, SetParentKeepsWorldPoseOrLocalValues) {
    auto a = Object::Create("A");
    a->transform().SetPosition({5, 0, 0});
    a->transform().SetEulerAngles({0, 0, 90});
    auto b = Object::Create("B");
    b->transform().SetPosition({5, 1, 0});
    b->SetParent(a);
    EXPECT_TRUE(Near(b->transform().Position(), {5, 1, 0}));
    // B sits at (0, 1, 0) from A, and undoing A's 90 degree turn about z makes that (1, 0, 0).
    EXPECT_TRUE(Near(b->transform().LocalPosition(), {1, 0, 0}));
    auto c = Object::Create("C");
    c->transform().SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world pose changes: local (1, 0, 0) turned by 90
    // degrees and moved by (5, 0, 0) gives (5, 1, 0).
    c->SetParent(a, false);
    EXPECT_TRUE(Near(c->transform().Position(), {5, 1, 0}));
    c->transform().RotateAround({5, 0, 0}, {0, 0, 1}, 90);
    // The offset from the pivot is (0, 1, 0); a quarter turn about z makes it (-1, 0, 0), hence x
    // = 5 - 1 = 4.
    EXPECT_TRUE(Near(c->transform().Position(), {4, 0, 0}));
    DestroyImmediate(a);
    DestroyImmediate(b);
}

TEST(Helpers, TableOfEdgeCases) {
    EXPECT_EQ(SafeNormalize(Vec2(0)), Vec2(0));
    EXPECT_EQ(Angle(Vec2(0), Vec2(1, 0)), 0.0f);
    EXPECT_NEAR(Angle(Vec2(1, 0), Vec2(0, 1)), 90.0f, 1e-4f);
    // The value climbs to the length 2 and turns back, so 3 reads as 2 - 1 = 1.
    EXPECT_NEAR(PingPong(3.0f, 2.0f), 1.0f, 1e-6f);
    EXPECT_TRUE(Color(1, 0, 0, 1) == Color(1, 0, 0, 1.000001f));
    EXPECT_FALSE(Color(1, 0, 0, 1) == Color(1, 0.01f, 0, 1));
    // 0.5 * 255 = 127.5 is rounded up to 128, not cut to 127.
    EXPECT_EQ(ToColor32(Color(0.5f, 1, 0, 1)), Color32(128, 255, 0, 255));
    float v = 0;
    float x = SmoothDamp(0, 10, v, 0.3f, 10.0f);  // a long step lands on the target, never past it
    EXPECT_LE(x, 10.0f);
    // The part along the normal is reversed: (1, -1) - 2 * (-1) * (0, 1) = (1, 1).
    Vec2 r = Reflect(Vec2(1, -1), Vec2(0, 1));
    EXPECT_EQ(r, Vec2(1, 1));
}

TEST(RandomRanges, IntegersExcludeTheUpperBoundFloatsIncludeBothEnds) {
    // A fixed seed makes the 5000 draws the same in each run, so the check that the top value 3
    // turned up cannot fail by chance.
    SeedGlobalRandom(1);
    bool sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        int n = RandomInt(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        int m = RandomIntInclusive(0, 3);
        sawTop |= m == 3;
        float f = RandomFloat(1, 2);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(RandomInt(5, 5), 5);
    // An empty or reversed range gives the first argument back instead of failing.
    EXPECT_EQ(RandomInt(5, 2), 5);
    Rng a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(100), b.Next(100));
    SeedGlobalRandom(9);
    int first = RandomInt(0, 1000000);
    SeedGlobalRandom(9);
    EXPECT_EQ(RandomInt(0, 1000000), first);
}

TEST(InputTiming, PressAndReleaseInOneFrameAreDeliveredOverTwoFrames) {
    // The input state is static and these tests have no fixture, so each clears it at its start
    // and again at its end for whatever runs next.
    Input::Reset();
    Input::QueuePointerDown({10, 20});
    Input::QueuePointerUp();
    // Down and up are both queued, but one sample delivers only the press. The release is held for
    // the next sample, so code that polls once a frame sees both.
    Input::Sample(1 / 60.0f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::Sample(1 / 60.0f);
    ASSERT_EQ(Input::TouchCount(), 1);  // a touch that ends is still listed in its frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::Sample(1 / 60.0f);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    // Held: Stationary, then Moved.
    Input::QueuePointerDown({0, 0});
    Input::Sample(0.016f);
    Input::Sample(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueuePointerMove({5, 5});
    Input::Sample(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the position at the previous sample, (0, 0) to (5, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 5));
    Input::Reset();
}

TEST(InputTiming, AxesAreRawOrSmoothedAndSnapOnReversal) {
    Input::Reset();
    Input::QueueKey(Key::Right, true);
    Input::Sample(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    Input::QueueKey(Key::Right, false);
    Input::QueueKey(Key::A, true);
    Input::Sample(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);  // snapped to 0, then moved
    Input::QueueKey(Key::A, false);
    Input::QueueKey(Key::W, true);
    // No horizontal key is held now, so the value returns towards 0 at the same rate of 3 per
    // second: -0.3 + 3 * 0.05 = -0.15. A release does not snap; only a reversal does.
    Input::Sample(0.05f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    Input::Reset();
}

}  // namespace
}  // namespace enginetest
