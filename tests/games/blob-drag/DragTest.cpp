// The blob's drag on the real levels, frame by frame: it shrinks away, sits on the finger
// mark when tiny, grows back at the finger, grows back in place when let go early, and
// turns solid again when whole (the triangle a step later).
#include <vector>

#include "tests/games/blob-drag/BlobDragFixture.h"

namespace blobdragtest {
namespace {

constexpr float kEps = 1e-5f;

class Dragging : public BlobDragTest {
protected:
    // Presses on the settled blob and moves the pointer to `offset` from it; the mark
    // catches up with the pointer in the next frame, when the shrinking starts.
    Vec2 Grab(Vec2 offset = {3, 2}) {
        Vec2 from = BlobAt();
        PressAt(from);
        MoveTo(from + offset);
        EXPECT_NEAR(BlobScale(), 0.19f, kEps);
        return from + offset;
    }
    static Vec2 MarkAt() { return At("Mark"); }
};

TEST_F(Dragging, TheBlobShrinksToNothingInSixFramesAndThenSitsOnTheMark) {
    Play(1);
    Vec2 from = BlobAt();
    Vec2 target = Grab();
    std::vector<float> scales;
    for (int k = 0; k < 6; ++k) {
        Frames(1);
        scales.push_back(BlobScale());
        EXPECT_FALSE(BlobCollider()->Enabled());
        EXPECT_TRUE(BlobBody()->IsKinematic());
    }
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(scales[size_t(k)], 0.19f - 0.03f * float(k + 1), kEps);
    EXPECT_GT(scales[4], 0.01f);
    EXPECT_LE(scales[5], 0.01f);
    EXPECT_LT(glm::length(MarkAt() - target), kEps);
    EXPECT_LT(glm::length(BlobAt() - MarkAt()), kEps);  // jumped, the moment it was tiny
    EXPECT_GT(glm::length(BlobAt() - from), 3);
}

TEST_F(Dragging, HeldStillTheBlobGrowsBackAtTheFingerOnceTheFollowerHasCaughtUp) {
    Play(1);
    Vec2 target = Grab({3, 4});
    Frames(6);
    auto drag = Drag();
    float last = BlobScale();
    bool grew = false;
    while (drag->b == 1) {
        Frames(1);
        if (BlobScale() > last + kEps) {
            EXPECT_NEAR(BlobScale() - last, 0.03f, kEps);
            EXPECT_LE(drag->disLook, 0.23f);
            grew = true;
        }
        last = BlobScale();
        ASSERT_LT(Time::SceneTime(), 30);
    }
    EXPECT_TRUE(grew);
    // Whole at the finger and solid again.
    EXPECT_GE(BlobScale(), 0.19f - kEps);
    EXPECT_LT(glm::length(BlobAt() - target), 0.01f);
    EXPECT_TRUE(BlobCollider()->Enabled());
    EXPECT_TRUE(BlobBody()->IsDynamic());
    // Still held, it hangs at the finger; let go, it drops.
    Frames(20);
    EXPECT_LT(glm::length(BlobAt() - target), 0.1f);
    Release();
    Seconds(0.3);
    EXPECT_LT(BlobAt().y, target.y - 0.2f);
    EXPECT_TRUE(BlobCollider()->Enabled());
}

// Let go half-shrunk, the blob grows back by 0.01 a frame where it is and turns solid when
// whole: the round one at 0.19, the triangle only at 0.2.
TEST_F(Dragging, LetGoHalfShrunkTheBlobRegrowsInPlaceAndTurnsSolidWhenWhole) {
    struct Case {
        int level;
        float solidAt;
    };
    for (Case c : {Case{1, 0.19f}, Case{5, 0.2f}}) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        Vec2 from = BlobAt();
        Grab();
        Frames(3);
        EXPECT_NEAR(BlobScale(), 0.10f, kEps);
        Release();
        float last = BlobScale() - 0.01f;
        while (!BlobCollider()->Enabled()) {
            EXPECT_NEAR(BlobScale() - last, 0.01f, kEps);
            EXPECT_LT(glm::length(BlobAt() - from), kEps);  // no jump
            last = BlobScale();
            Frames(1);
            ASSERT_LT(last, 0.3f);
        }
        // Solid in the first frame that starts whole: 0.19 for the round blob, and for the
        // triangle one step later.
        EXPECT_NEAR(BlobScale(), c.solidAt, 0.002f);
        EXPECT_TRUE(BlobBody()->IsDynamic());
        EXPECT_EQ(Drag()->c, 0);
    }
}

TEST_F(Dragging, ASecondFingerLetsTheBlobGoAsIfTheFirstHadBeenLifted) {
    Play(1);
    Grab();
    Frames(6);  // tiny, on the mark
    Vec2 at = BlobAt();
    Input::QueueFingerDown(1, ScreenPoint(0.8f, 0.2f));
    Frames(1);
    EXPECT_EQ(Drag()->b, 0);
    EXPECT_EQ(Drag()->c, 1);
    MoveTo(at + Vec2(-2, -2));  // the first finger still held: the mark no longer follows it
    Seconds(0.5);
    EXPECT_LT(glm::length(At("Mark") - at), kEps);
    EXPECT_TRUE(BlobCollider()->Enabled());
    EXPECT_GE(BlobScale(), 0.19f - kEps);
    Input::QueueFingerUp(1);
    Release();
    Frames(2);
}

// A tap on the whole blob (press and release without a drag) leaves it whole and solid,
// ready for the next press.
TEST_F(Dragging, ATapOnTheBlobLeavesItSolid) {
    Play(1);
    Vec2 at = BlobAt();
    PressAt(at);
    Release();
    Frames(10);
    EXPECT_NEAR(BlobScale(), 0.19f, kEps);
    EXPECT_TRUE(BlobCollider()->Enabled());
    EXPECT_TRUE(BlobBody()->IsDynamic());
    EXPECT_LT(glm::length(BlobAt() - at), 0.01f);
    PressAt(at);
    EXPECT_EQ(Drag()->b, 1);
    Release();
}

// The next drag starts afresh wherever the blob is pressed, its very centre included
// (where a mouse click or a script's "press Blob" lands), whatever the last drag left.
TEST_F(Dragging, ADragPressedOnTheBlobsCentreAfterAnEarlierDragMovesIt) {
    Play(1);
    Vec2 ledge = At("LedgeA") + Vec2(0, 0.6f);
    Vec2 from = BlobAt();
    PressAt(from + Vec2(0.1f, 0.05f));
    for (int k = 1; k <= 4; ++k) MoveTo(from + (ledge - from) * (float(k) / 4));
    Seconds(0.6);
    Release();
    Seconds(1);
    ASSERT_LT(glm::length(BlobAt() - ledge), 0.5f);
    // What the first drag left: far enough from the mark to shrink, near enough to regrow.
    ASSERT_GE(Drag()->dis, 0.023f);
    Vec2 target = At("LedgeB") + Vec2(0, 0.6f);
    from = BlobAt();
    PressAt(from);
    for (int k = 1; k <= 4; ++k) MoveTo(from + (target - from) * (float(k) / 4));
    Seconds(0.6);
    EXPECT_LT(glm::length(BlobAt() - target), 0.3f);
    Release();
    Frames(2);
}

TEST_F(Dragging, APressBesideTheBlobDragsNothing) {
    Play(1);
    Vec2 at = BlobAt();
    PressAt(at + Vec2(1.2f, 0.5f));
    MoveTo({0, 0});
    Frames(10);
    Release();
    Frames(2);
    EXPECT_NEAR(BlobScale(), 0.19f, kEps);
    EXPECT_EQ(Drag()->b, 0);
    EXPECT_LT(glm::length(BlobAt() - at), 0.01f);
}

}  // namespace
}  // namespace blobdragtest
