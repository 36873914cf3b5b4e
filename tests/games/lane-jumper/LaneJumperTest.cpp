/*
 * Checks that the game's scene loads without errors and that its back button leads to the hub's
 * scene.
 */
#include "tests/games/lane-jumper/LaneJumperFixture.h"

namespace lanejumpertest {
namespace {

TEST_F(LaneJumperTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Brastow");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace lanejumpertest
