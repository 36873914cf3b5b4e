/*
 * Checks that the real scene loads without errors and that its back button leads to the hub.
 */
#include "tests/games/ring-paddle/RingPaddleFixture.h"

namespace ringpaddletest {
namespace {

TEST_F(RingPaddleTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Dunmerric");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace ringpaddletest
