// The fixture of the turn path's suites: the game's scenes on the app's real data.
#pragma once

#include "games/turn-path/TurnPathTypes.h"
#include "tests/support/GameFixture.h"

namespace turnpathtest {

using namespace engine;

class TurnPathTest : public gametest::GameTest {
protected:
    TurnPathTest() : GameTest(turn_path::kGame) {}
};

}  // namespace turnpathtest
