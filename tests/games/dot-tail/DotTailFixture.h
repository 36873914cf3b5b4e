// The fixture of the dot tail's suites: the game's scenes on the app's real data.
#pragma once

#include "games/dot-tail/DotTailTypes.h"
#include "tests/support/GameFixture.h"

namespace dottailtest {

using namespace engine;

class DotTailTest : public gametest::GameTest {
protected:
    DotTailTest() : GameTest(dot_tail::kGame) {}
};

}  // namespace dottailtest
