/*
 * Checks that the menu scene loads without errors and that its back button leads to the main menu.
 */
#include "tests/games/hop-climber/HopClimberFixture.h"

namespace hopclimbertest {
namespace {

TEST_F(HopClimberTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("MenuFawnridge");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace hopclimbertest
