// The fixture of the ring paddle's suites: the game's scenes on the app's real data.
#pragma once

#include "games/ring-paddle/RingPaddleTypes.h"
#include "tests/support/GameFixture.h"

namespace ringpaddletest {

using namespace engine;

class RingPaddleTest : public gametest::GameTest {
protected:
    RingPaddleTest() : GameTest(Dunmerric::kGame) {}
};

}  // namespace ringpaddletest
