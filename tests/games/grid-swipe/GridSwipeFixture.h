// The fixture of the grid dodge's suites: the game's scenes on the app's real data.
#pragma once

#include "games/grid-swipe/GridSwipeTypes.h"
#include "tests/support/GameFixture.h"

namespace gridswipetest {

using namespace engine;

class GridSwipeTest : public gametest::GameTest {
protected:
    GridSwipeTest() : GameTest(grid_swipe::kGame) {}
};

}  // namespace gridswipetest
