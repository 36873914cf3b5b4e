// The fixture of the ring turn's suites: the game's scenes on the app's real data.
#pragma once

#include "games/ring-turn/RingTurnTypes.h"
#include "tests/support/GameFixture.h"

namespace ringturntest {

using namespace engine;

class RingTurnTest : public gametest::GameTest {
protected:
    RingTurnTest() : GameTest(Tessmoor::kGame) {}
};

}  // namespace ringturntest
