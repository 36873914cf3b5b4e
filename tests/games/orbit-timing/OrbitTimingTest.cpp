/*
 * Loads the game's scene, expects no errors from it, and follows its back button out to the hub's
 * menu.
 */
#include "tests/games/orbit-timing/OrbitTimingFixture.h"

namespace orbittimingtest {
namespace {

TEST_F(OrbitTimingTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("OrbitTiming");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace orbittimingtest
