/*
 * Loads the scene, checks that it starts without errors, and follows its back button to the hub.
 */
#include "tests/games/block-stacker/BlockStackerFixture.h"

namespace blockstackertest {
namespace {

TEST_F(BlockStackerTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Sablonne");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace blockstackertest
