/*
 * Checks that the scene loads without logged errors and that its back button loads the main menu.
 */
#include "tests/games/wall-jump/WallJumpFixture.h"

namespace walljumptest {
namespace {

TEST_F(WallJumpTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Pelligrin");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace walljumptest
