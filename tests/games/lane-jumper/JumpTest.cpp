// The runner's jump: a press on the ground jumps, holding it keeps the light gravity,
// the release brings the normal one back; and every trap is a real obstacle.
#include <algorithm>

#include "tests/games/lane-jumper/LaneJumperFixture.h"

namespace lanejumpertest {
namespace {

// A crossing on a clear lane (no trap), its runner started and standing on the ground.
class JumpTest : public LaneJumperTest {
protected:
    void ClearLane() {
        StartRun();
        OnlyTrap(nullptr);
        NextCrossing();
        Seconds(0.3);
        runner = Runner();
        ASSERT_TRUE(runner);
        ASSERT_TRUE(runner->isGrounded);
        ground = GroundY(*Current());
    }
    // The height of the runner's lowest point above its floor.
    float Height() const { return runner->transform().Position().y - 0.25f - ground; }
    // Presses for `hold` seconds; the highest point and the time in the air.
    void Jump(double hold, float& peak, double& air) {
        peak = 0;
        air = 0;
        Press(0.5f, 0.5f);
        const int holdFrames = std::max(1, int(hold * 60 + 0.5));
        for (int i = 0; i < holdFrames; ++i) {
            Frames(1);
            peak = std::max(peak, Height());
        }
        Release();
        int frames = holdFrames;
        while (runner && Height() > 0.02f && frames < 300) {
            Frames(1);
            ++frames;
            if (runner) peak = std::max(peak, Height());
        }
        air = frames / 60.0;
    }

    Ref<PlayerControllerBrastow> runner;
    float ground = 0;
};

TEST_F(JumpTest, ATapHopsAndAHeldPressJumpsHigherAndLonger) {
    ClearLane();
    float tapPeak = 0, holdPeak = 0;
    double tapAir = 0, holdAir = 0;
    Jump(0, tapPeak, tapAir);
    EXPECT_EQ(Sounds("Jump"), 1);
    EXPECT_GT(tapPeak, 0.15f);
    EXPECT_LT(tapPeak, 0.5f);
    ASSERT_TRUE(runner);
    Seconds(0.1);
    Jump(0.5, holdPeak, holdAir);
    EXPECT_GT(holdPeak, 2.5f * tapPeak);
    EXPECT_GT(holdAir, 2 * tapAir);
    // Even a press held for the whole lane stays under the floor above.
    EXPECT_LT(holdPeak, 3.0f - 0.4f - 0.5f);
}

TEST_F(JumpTest, APressInTheAirDoesNothingAndAReleaseAlwaysBringsTheNormalGravity) {
    ClearLane();
    Body2D& body = BodyOf(*runner);
    Press(0.5f, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(body.GravityScale(), runner->gravityJump);
    Seconds(0.25);
    Release();
    Frames(1);
    EXPECT_FLOAT_EQ(body.GravityScale(), runner->gravityNormal);
    // High in the air: a new press neither jumps nor lightens the gravity.
    ASSERT_FALSE(runner->isGrounded);
    const float vy = body.Velocity().y;
    Press(0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(Sounds("Jump"), 1);
    EXPECT_FLOAT_EQ(body.GravityScale(), runner->gravityNormal);
    EXPECT_LT(body.Velocity().y, vy);
    Release();
    Frames(1);
    EXPECT_FLOAT_EQ(body.GravityScale(), runner->gravityNormal);
}

// For each trap: running into it ends the run, pressing at the right point of the way
// for the right time passes it. The hard ones (and one easy one) also stop a press held
// from the start, which floats over the lane.
struct TrapCase {
    const char* name;
    float at;     // units run before the press
    double hold;  // seconds held
    bool beatsHoldFromStart;
};
const TrapCase kTraps[] = {
    {"Spike", 2.4f, 0.9, false},  {"Block", 2.0f, 0.94, false}, {"Spikes", 2.2f, 0.92, false},
    {"Post", 1.25f, 1.0, false},  {"Beam", 3.4f, 0.16, true},   {"Bed", 1.95f, 0.96, false},
    {"Gate", 3.45f, 0.14, true},  {"Posts", 1.15f, 1.1, false}, {"BedBeam", 2.8f, 0.32, true},
    {"Hangers", 3.5f, 0.16, true},
};

class TrapTest : public LaneJumperTest, public ::testing::WithParamInterface<TrapCase> {};

TEST_P(TrapTest, RunningIntoItEndsTheRunAndTheRightJumpPassesIt) {
    const TrapCase& c = GetParam();
    StartRun();
    OnlyTrap(TrapNamed(c.name));
    NextCrossing();
    EXPECT_TRUE(JumpAt(c.at, c.hold)) << "the timed jump";
    NextCrossing();
    EXPECT_TRUE(JumpAt(c.at, c.hold)) << "the timed jump, the other way or again";
    NextCrossing();
    EXPECT_EQ(JumpAt(0, 3.0), !c.beatsHoldFromStart) << "a press held from the start";
    if (gm->state != GameManagerBrastow::GameState::Fail) {
        NextCrossing();
        EXPECT_FALSE(JumpAt(99, 0)) << "no press";
    }
    EXPECT_EQ(gm->state, GameManagerBrastow::GameState::Fail);
}

INSTANTIATE_TEST_SUITE_P(EveryTrap, TrapTest, ::testing::ValuesIn(kTraps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanejumpertest
