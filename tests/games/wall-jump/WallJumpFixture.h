// The fixture of the wall jump's suites: the game's scenes on the app's real data.
#pragma once

#include "games/wall-jump/WallJumpTypes.h"
#include "tests/support/GameFixture.h"

namespace walljumptest {

using namespace engine;

class WallJumpTest : public gametest::GameTest {
protected:
    WallJumpTest() : GameTest(Torvanel::Pelligrin::kGame) {}
};

}  // namespace walljumptest
