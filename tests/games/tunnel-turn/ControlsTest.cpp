// The tunnel's controls: touches (the last one wins), the arrow keys, and the turn applied
// per physics step.
#include <set>

#include "tests/games/tunnel-turn/TunnelTurnFixture.h"

namespace tunnelturntest {
namespace {

// Every test here begins inside a started run, because the controls are ignored outside one;
// NothingTurnsOutsideARun ends that run first.
class Controls : public TunnelTurnTest {
protected:
    void SetUp() override {
        TunnelTurnTest::SetUp();
        Load();
        StartRun();
    }
    Vec2 Pixels(float x) { return ScreenPoint(x, 0.6f); }
};

TEST_F(Controls, AHeldTouchTurnsByItsHalfOfTheScreen) {
    struct Case {
        float x;  // pixels from the left of the 1080-wide screen
        int direction;
    };
    // Direction 1 is a left turn, -1 a right one. The exact middle, 540, still counts as left;
    // 540.5 is already right.
    for (const Case& c : {Case{10, 1}, Case{539, 1}, Case{540, 1}, Case{540.5f, -1}, Case{1070, -1}}) {
        SCOPED_TRACE(c.x);
        Input::QueuePointerMove({c.x, 900});
        Input::QueuePointerDown({c.x, 900});
        Frames(1);
        EXPECT_TRUE(gm()->doRotate);
        EXPECT_EQ(gm()->direction, c.direction);
        // No new pointer event is queued, so the turn has to survive frames in which the touch
        // does not move.
        Frames(2);  // held still
        EXPECT_TRUE(gm()->doRotate);
        Release();
        EXPECT_FALSE(gm()->doRotate);
    }
}

TEST_F(Controls, TheLastTouchExaminedWins) {
    Press(0.2f, 0.6f);
    Input::QueueFingerDown(1, Pixels(0.8f));
    Frames(1);
    EXPECT_EQ(gm()->direction, -1);
    EXPECT_TRUE(gm()->doRotate);
    // The second finger ends: the first still holds, but the ended touch comes last.
    Input::QueueFingerUp(1);
    Frames(1);
    EXPECT_FALSE(gm()->doRotate);
    // One frame later the ended touch is no longer examined, so the first finger at 0.2 decides
    // again and gives 1.
    Frames(1);
    EXPECT_TRUE(gm()->doRotate);
    EXPECT_EQ(gm()->direction, 1);
    Release();
    // The same with the sides swapped: the order of the touches decides, not the side they are on.
    Press(0.8f, 0.6f);
    Input::QueueFingerDown(1, Pixels(0.2f));
    Frames(1);
    EXPECT_EQ(gm()->direction, 1);
    Input::QueueFingerUp(1);
    Release();
}

TEST_F(Controls, ReleasingEitherArrowStopsTheTurn) {
    Input::QueueKey(Key::Left, true);
    Frames(1);
    EXPECT_TRUE(gm()->doRotate);
    EXPECT_EQ(gm()->direction, 1);
    Input::QueueKey(Key::Right, true);
    Frames(1);
    EXPECT_EQ(gm()->direction, -1);
    Input::QueueKey(Key::Right, false);
    Frames(1);
    EXPECT_FALSE(gm()->doRotate) << "left is still held";
    // A held key does not restart the turn in later frames; it takes a new press.
    Frames(5);
    EXPECT_FALSE(gm()->doRotate);
    Input::QueueKey(Key::Left, false);
    Frames(1);
    Input::QueueKey(Key::Right, true);
    Frames(1);
    EXPECT_TRUE(gm()->doRotate);
    Input::QueueKey(Key::Left, true);
    Frames(1);
    Input::QueueKey(Key::Left, false);
    Frames(1);
    EXPECT_FALSE(gm()->doRotate) << "right is still held";
    Input::QueueKey(Key::Right, false);
    Frames(1);
}

TEST_F(Controls, TheTunnelTurnsTwoHundredDegreesASecondStepByStep) {
    float start = TunnelAngle();
    Input::QueueKey(Key::Left, true);
    Seconds(0.5);
    // A step turns 200 x 0.01 = 2 degrees, so the tolerance is one step plus a little float error.
    EXPECT_NEAR(Wrap(TunnelAngle() - start), 100, 2.01) << "fifty steps of 0.01 s, give or take one";
    // One physics step every three frames: the turn moves only at steps, 10 degrees each.
    Time::SetFixedDeltaTime(0.05f);
    start = TunnelAngle();
    std::set<int> seen;
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        const float turned = Wrap(TunnelAngle() - start);
        // A turn applied per frame would add about 3.3 degrees each time and leave a fraction
        // here.
        EXPECT_NEAR(turned / 10, std::round(turned / 10), 1e-3) << turned;
        seen.insert(int(std::lround(turned)));
    }
    EXPECT_NEAR(Wrap(TunnelAngle() - start), 60, 10.01) << "six steps of 0.05 s, give or take one";
    // Several distinct angles show that the turn came in separate steps and not in one jump.
    EXPECT_GE(seen.size(), 6u);
    Input::QueueKey(Key::Left, false);
    Frames(1);
    Input::QueueKey(Key::Right, true);
    // Wrap has to return a signed angle for the comparison with zero to tell right from left.
    start = TunnelAngle();
    Frames(6);
    EXPECT_LT(Wrap(TunnelAngle() - start), 0) << "right turns the other way";
    // The ball stays where it is: only the walls and what rides on them turn.
    EXPECT_EQ(gm()->player->transform().Position(), Vec3(0, -4, 0));
    Input::QueueKey(Key::Right, false);
    Frames(1);
}

TEST_F(Controls, NothingTurnsOutsideARun) {
    gm()->GameOver();
    Press(0.2f, 0.6f);
    Frames(3);
    EXPECT_FALSE(gm()->doRotate);
    Release();
    Input::QueueKey(Key::Left, true);
    Frames(1);
    EXPECT_FALSE(gm()->doRotate);
    Input::QueueKey(Key::Left, false);
    Frames(1);
}

TEST_F(Controls, TheOnScreenHandlersTurnAndStop) {
    const float start = TunnelAngle();
    gm()->TurnRight();
    Seconds(0.2);
    // 0.2 s at 200 degrees a second is about -40, which leaves a margin of 10 degrees.
    EXPECT_LT(Wrap(TunnelAngle() - start), -30);
    gm()->StopRotate();
    const float held = TunnelAngle();
    Seconds(0.2);
    EXPECT_EQ(TunnelAngle(), held);
    gm()->TurnLeft();
    // Checked with no frame in between: the handler sets direction and flag at once.
    EXPECT_EQ(gm()->direction, 1);
    EXPECT_TRUE(gm()->doRotate);
}

}  // namespace
}  // namespace tunnelturntest
