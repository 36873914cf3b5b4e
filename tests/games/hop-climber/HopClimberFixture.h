// The fixture of the brick hop's suites: the game's scenes on the app's real data.
#pragma once

#include "games/hop-climber/HopClimberTypes.h"
#include "tests/support/GameFixture.h"

namespace hopclimbertest {

using namespace engine;

class HopClimberTest : public gametest::GameTest {
protected:
    HopClimberTest() : GameTest(Fawnridge::kGame) {}
};

}  // namespace hopclimbertest
