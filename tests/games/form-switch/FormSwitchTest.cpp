/*
 * Loads the scene without starting a run, then checks for errors and leaves through the hub
 * button.
 */
#include "tests/games/form-switch/FormSwitchFixture.h"

namespace formswitchtest {
namespace {

TEST_F(FormSwitchTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Cantreth");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace formswitchtest
