// The fixture of the ink words's suites: the game's scenes on the app's real data.
#pragma once

#include "games/ink-word-quiz/InkWordQuizTypes.h"
#include "tests/support/GameFixture.h"

namespace inkwordquiztest {

using namespace engine;

class InkWordQuizTest : public gametest::GameTest {
protected:
    InkWordQuizTest() : GameTest(Wendrath::kGame) {}
};

}  // namespace inkwordquiztest
