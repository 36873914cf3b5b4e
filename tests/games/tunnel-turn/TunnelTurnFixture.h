// The fixture of the tunnel turn's suites: the game's scenes on the app's real data.
#pragma once

#include "games/tunnel-turn/TunnelTurnTypes.h"
#include "tests/support/GameFixture.h"

namespace tunnelturntest {

using namespace engine;

class TunnelTurnTest : public gametest::GameTest {
protected:
    TunnelTurnTest() : GameTest(Torvanel::Grindlow::kGame) {}
};

}  // namespace tunnelturntest
