// The fixture of the block stacker's suites: the game's scenes on the app's real data.
#pragma once

#include "games/block-stacker/BlockStackerTypes.h"
#include "tests/support/GameFixture.h"

namespace blockstackertest {

using namespace engine;

class BlockStackerTest : public gametest::GameTest {
protected:
    BlockStackerTest() : GameTest(Torvanel::Sablonne::kGame) {}
};

}  // namespace blockstackertest
