// The fixture of the tap physics's suites: the game's scenes on the app's real data.
#pragma once

#include "games/tap-physics/TapPhysicsTypes.h"
#include "tests/support/GameFixture.h"

namespace tapphysicstest {

using namespace engine;

class TapPhysicsTest : public gametest::GameTest {
protected:
    TapPhysicsTest() : GameTest(tap_physics::kGame) {}
};

}  // namespace tapphysicstest
