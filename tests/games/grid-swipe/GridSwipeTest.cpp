/*
 * Checks that the swipe scene loads without errors and that its back button leads to the main
 * menu.
 */
#include "tests/games/grid-swipe/GridSwipeFixture.h"

namespace gridswipetest {
namespace {

TEST_F(GridSwipeTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Swipe");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace gridswipetest
