// The fixture of the octagon track's suites: the game's scenes on the app's real data.
#pragma once

#include "games/octagon-track/OctagonTrackTypes.h"
#include "tests/support/GameFixture.h"

namespace octagontracktest {

using namespace engine;

class OctagonTrackTest : public gametest::GameTest {
protected:
    OctagonTrackTest() : GameTest(Torvanel::Farrowen::kGame) {}
};

}  // namespace octagontracktest
