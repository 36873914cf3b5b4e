// Moving the player's dot: swipes (their direction, the equal and zero-length cases, the
// edge of the grid, a swipe during a move, presses on the interface) and the arrow keys
// (re-arming, two axes in one frame).
#include "tests/games/grid-swipe/GridSwipeFixture.h"

namespace gridswipetest {
namespace {

TEST_F(GridSwipeTest, ASwipeMovesOneCellTheWayItsLongerSideGoes) {
    struct Case {
        const char* name;
        Vec2 drag;
        Vec2 cell;
    } const cases[] = {
        {"up", {30, 200}, {0, 1}},        {"down", {-30, -200}, {0, -1}}, {"right", {200, -40}, {1, 0}},
        {"left", {-200, 40}, {-1, 0}},    {"equal up", {120, 120}, {0, 1}}, {"equal down", {-120, -120}, {0, -1}},
        {"short right", {2, 1}, {1, 0}},  {"a tap", {0, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        LoadQuiet();
        SwipeAndSettle(c.drag);
        EXPECT_EQ(Player(), c.cell) << c.name;
        EXPECT_EQ(Sounds("Move"), 1) << c.name;
    }
}

TEST_F(GridSwipeTest, AMoveOffTheGridIsRefusedSilently) {
    LoadQuiet();
    SwipeAndSettle(Up());
    EXPECT_EQ(Player(), Vec2(0, 1));
    SwipeAndSettle(Up());
    EXPECT_EQ(Player(), Vec2(0, 1));
    EXPECT_EQ(Sounds("Move"), 1) << "a refused move plays nothing";
    // From every corner only the two inward moves go.
    struct Case {
        Vec2 corner, drag;
        bool moves;
    } const cases[] = {{{-1, -1}, Left(), false}, {{-1, -1}, Down(), false}, {{-1, -1}, Up(), true},
                       {{-1, -1}, Right(), true}, {{1, 1}, Right(), false},  {{1, 1}, Up(), false},
                       {{1, 1}, Left(), true},    {{1, 1}, Down(), true}};
    for (const Case& c : cases) {
        PutPlayer(c.corner.x, c.corner.y);
        SwipeAndSettle(c.drag);
        EXPECT_EQ(Player() != c.corner, c.moves) << c.corner.x << "," << c.corner.y << " " << c.drag.x << ","
                                                 << c.drag.y;
    }
}

TEST_F(GridSwipeTest, ASwipeDuringAMoveStartsFromWhereTheDotHasGot) {
    LoadQuiet();
    Drag(Up());
    const float reached = Player().y;
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1) << "the first move is still under way";
    // The second swipe's release comes a few frames into the first move.
    Drag(Down());
    Seconds(0.3);
    EXPECT_GT(Player().y, -1) << "one unit down from a point between two cells";
    EXPECT_LT(Player().y, 0);
    EXPECT_EQ(Sounds("Move"), 2);
}

TEST_F(GridSwipeTest, ADragThatBeginsOnThePauseButtonIsNoSwipe) {
    LoadQuiet();
    const Vec2 pause = ScreenOf(kPause);
    // Pressed on the button, dragged off it and released: neither a pause nor a move.
    Drag(pause, {0, -400});
    Seconds(0.2);
    EXPECT_EQ(Player(), Vec2(0, 0));
    EXPECT_FALSE(gc->pause);
    // The same drag begun beside the button moves the player.
    Drag(pause + Vec2(300, 0), {0, -400});
    Seconds(0.2);
    EXPECT_EQ(Player(), Vec2(0, -1));
    // A click on the button pauses and does not move the player either.
    Click(kPause);
    EXPECT_TRUE(gc->pause);
    EXPECT_EQ(Player(), Vec2(0, -1));
}

TEST_F(GridSwipeTest, AHeldKeyMovesOnceAndReleasingBothAxesRearms) {
    LoadQuiet();
    Hold(Key::Up);
    Seconds(0.5);
    EXPECT_EQ(Player(), Vec2(0, 1));
    // Another axis while the first is held does not move: nothing was released.
    Hold(Key::Left);
    Seconds(0.3);
    EXPECT_EQ(Player(), Vec2(0, 1));
    Let(Key::Left);
    Frames(2);
    Let(Key::Up);
    Frames(2);
    Hold(Key::S);  // S and the down arrow are one axis
    Seconds(0.3);
    EXPECT_EQ(Player(), Vec2(0, 0));
    Let(Key::S);
    Frames(2);
    Key(Key::D);
    Seconds(0.2);
    EXPECT_EQ(Player(), Vec2(1, 0));
    EXPECT_EQ(Sounds("Move"), 3);
}

TEST_F(GridSwipeTest, TwoAxesPressedInOneFrameMoveOnBoth) {
    LoadQuiet();
    Hold(Key::Up);
    Hold(Key::Right);
    Seconds(0.3);
    EXPECT_EQ(Player(), Vec2(1, 1));
    EXPECT_EQ(Sounds("Move"), 2);
    Let(Key::Up);
    Let(Key::Right);
    Frames(1);
    // At the top right, only the inward half of a diagonal goes.
    Hold(Key::Down);
    Hold(Key::Right);
    Seconds(0.3);
    EXPECT_EQ(Player(), Vec2(1, 0));
}

TEST_F(GridSwipeTest, NothingMovesThePlayerWhilePausedOrAfterTheEnd) {
    LoadQuiet();
    Click(kPause);
    ASSERT_TRUE(gc->pause);
    SwipeAndSettle(Up());
    Key(Key::Left);
    Seconds(0.2);
    EXPECT_EQ(Player(), Vec2(0, 0));
    Click("Canvas/Paused/Card/Resume");
    EXPECT_FALSE(gc->pause);
    SwipeAndSettle(Up());
    EXPECT_EQ(Player(), Vec2(0, 1));

    HitBlack();
    SwipeAndSettle(Down());
    Key(Key::Left);
    Frames(5);
    EXPECT_EQ(Player(), Vec2(0, 1));
    EXPECT_EQ(Sounds("Move"), 1);
}

}  // namespace
}  // namespace gridswipetest
