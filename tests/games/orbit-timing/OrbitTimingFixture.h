// The fixture of the orbit tap's suites: the game's scenes on the app's real data.
#pragma once

#include "games/orbit-timing/OrbitTimingTypes.h"
#include "tests/support/GameFixture.h"

namespace orbittimingtest {

using namespace engine;

class OrbitTimingTest : public gametest::GameTest {
protected:
    OrbitTimingTest() : GameTest(orbit_timing::kGame) {}
};

}  // namespace orbittimingtest
