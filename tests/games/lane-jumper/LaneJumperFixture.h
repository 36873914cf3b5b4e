// The fixture of the lane jumper's suites: the game's scenes on the app's real data.
#pragma once

#include "games/lane-jumper/LaneJumperTypes.h"
#include "tests/support/GameFixture.h"

namespace lanejumpertest {

using namespace engine;

class LaneJumperTest : public gametest::GameTest {
protected:
    LaneJumperTest() : GameTest(lane_jumper::kGame) {}
};

}  // namespace lanejumpertest
