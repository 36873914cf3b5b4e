// The fixture of the form switch's suites: the game's scenes on the app's real data.
#pragma once

#include "games/form-switch/FormSwitchTypes.h"
#include "tests/support/GameFixture.h"

namespace formswitchtest {

using namespace engine;

class FormSwitchTest : public gametest::GameTest {
protected:
    FormSwitchTest() : GameTest(Torvanel::Cantreth::kGame) {}
};

}  // namespace formswitchtest
