// The fixture of the flip runner's suites: the game's scenes on the app's real data.
#pragma once

#include "games/flip-runner/FlipRunnerTypes.h"
#include "tests/support/GameFixture.h"

namespace fliprunnertest {

using namespace engine;

class FlipRunnerTest : public gametest::GameTest {
protected:
    FlipRunnerTest() : GameTest(Torvanel::Ombrastel::kGame) {}
};

}  // namespace fliprunnertest
