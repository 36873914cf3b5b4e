// The fixture of the skyline flight's suites: the game's scenes on the app's real data.
#pragma once

#include "games/skyline/SkylineTypes.h"
#include "tests/support/GameFixture.h"

namespace skylinetest {

using namespace engine;

class SkylineTest : public gametest::GameTest {
protected:
    SkylineTest() : GameTest(Selvaran::kGame) {}
};

}  // namespace skylinetest
