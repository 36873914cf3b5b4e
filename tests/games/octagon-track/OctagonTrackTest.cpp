/*
 * Loads the scene without logged errors, then clicks Back and expects the main menu one frame
 * later.
 */
#include "tests/games/octagon-track/OctagonTrackFixture.h"

namespace octagontracktest {
namespace {

TEST_F(OctagonTrackTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Farrowen");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace octagontracktest
