// The level props on the real levels: the wheel that rolls off, the pink lifts and the
// position copier.
#include "engine/core/Invoke.h"
#include "tests/games/blob-drag/BlobDragFixture.h"

namespace blobdragtest {
namespace {

// Touched, the wheel shakes and turns loose 0.3 s later, once; it then rolls down the ramp
// into the well below.
TEST_F(BlobDragTest, TheWheelRollsOffOnce0Point3SecondsAfterTheFirstTouch) {
    Play(2);
    auto wheel = Find("Wheel")->GetComponent<Wheel>();
    auto body = Find("Wheel")->GetComponent<Body2D>();
    auto shake = Find("Wheel/Rim")->GetComponent<Animation>();
    Seconds(1);
    EXPECT_TRUE(body->IsKinematic());  // nothing sets it off by itself
    PutBlob({-3.5f, 0.6f}, 0);         // on the ledge beside it, inside its trigger
    ASSERT_TRUE(Until([&] { return wheel->a == 0; }, 1));
    double touched = Time::SceneTime();
    EXPECT_TRUE(shake->IsPlaying("Wheel"));
    EXPECT_TRUE(IsInvoking(wheel.Get(), "DelaySet"));
    ASSERT_TRUE(Until([&] { return body->IsDynamic(); }, 1));
    EXPECT_NEAR(Time::SceneTime() - touched, 0.3, 1.5 / 60);
    // The blob stays in the trigger: the wheel is not set off again.
    Frames(30);
    EXPECT_FALSE(IsInvoking(wheel.Get(), "DelaySet"));
    EXPECT_FALSE(shake->IsPlaying());
    ASSERT_TRUE(Until([&] { return Find("Wheel")->transform().Position().y < -8.6f + 1; }, 4));
    Vec2 at = At("Wheel");
    EXPECT_GT(at.x, 0.4f);  // in the well, between its walls
    EXPECT_LT(at.x, 2.0f);
}

// Each pink zone lifts its body while a collider of its own tag stays in it: empty, the
// lifts float at the top of their zones; a body of the other tag is not lifted.
TEST_F(BlobDragTest, PinkZonesLiftTheirOwnTagOnly) {
    Play(3);
    float topA = At("LiftAPlatform").y, topB = At("LiftBPlatform").y;
    Seconds(2);
    EXPECT_NEAR(At("LiftAPlatform").y, topA, 0.3f);
    EXPECT_NEAR(At("LiftBPlatform").y, topB, 0.3f);
    EXPECT_GT(topB, topA + 3);
    Find("LiftAPlatform")->SetTag("Player2");  // zone A lifts "Player1" only
    Find("LiftBZone")->GetComponent<PinkZoneForPlayer2>()->y = 0;
    Seconds(1.5);
    EXPECT_LT(At("LiftAPlatform").y, topA - 1.5f);
    EXPECT_LT(At("LiftBPlatform").y, topB - 1.5f);
}

// With the blob aboard a lift sinks: the blob must move on before it reaches the spikes.
TEST_F(BlobDragTest, ALiftSinksUnderTheBlob) {
    Play(3);
    float top = At("LiftAPlatform").y;
    DragBlob(At("Star1"), 12, 40, 0.2);
    ASSERT_TRUE(StarTaken("Star1"));
    Seconds(1);
    EXPECT_LT(At("LiftAPlatform").y, top - 1);
    EXPECT_LT(glm::length(BlobAt() - At("LiftAPlatform")), 1);
    DragBlob(At("StartLedge") + Vec2(0, 0.8f));
    Seconds(1.5);
    EXPECT_NEAR(At("LiftAPlatform").y, top, 0.4f);  // back up, empty
}

TEST_F(BlobDragTest, TheGhostRingFollowsTheFollowerPoint) {
    LoadScene(Level(1));
    Ref<Object> ghost = Find("Ghost");
    ghost->transform().SetPosition({0, 0, 0.5f});
    Find("Follower")->transform().SetPosition({1.5f, -2, 3});
    Frames(1);
    EXPECT_EQ(ghost->transform().Position(), Vec3(1.5f, -2, 0.5f));
}

}  // namespace
}  // namespace blobdragtest
