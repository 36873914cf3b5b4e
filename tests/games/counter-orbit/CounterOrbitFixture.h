// The fixture of the counter orbit's suites: the game's scenes on the app's real data.
#pragma once

#include "games/counter-orbit/CounterOrbitTypes.h"
#include "tests/support/GameFixture.h"

namespace counterorbittest {

using namespace engine;

class CounterOrbitTest : public gametest::GameTest {
protected:
    CounterOrbitTest() : GameTest(Torvanel::Kernwick::kGame) {}
};

}  // namespace counterorbittest
