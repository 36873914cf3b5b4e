// The fixture of the planet guard's suites: the game's scenes on the app's real data.
#pragma once

#include "games/planet-guard/PlanetGuardTypes.h"
#include "tests/support/GameFixture.h"

namespace planetguardtest {

using namespace engine;

class PlanetGuardTest : public gametest::GameTest {
protected:
    PlanetGuardTest() : GameTest(Varnholt::kGame) {}
};

}  // namespace planetguardtest
