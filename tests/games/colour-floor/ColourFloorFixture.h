// The fixture of the colour floor's suites: the game's scenes on the app's real data.
#pragma once

#include "games/colour-floor/ColourFloorTypes.h"
#include "tests/support/GameFixture.h"

namespace colourfloortest {

using namespace engine;

class ColourFloorTest : public gametest::GameTest {
protected:
    ColourFloorTest() : GameTest(Torvanel::Mirrowel::kGame) {}
};

}  // namespace colourfloortest
