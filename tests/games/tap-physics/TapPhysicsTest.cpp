/*
 * Loads one scene, expects an error count of zero, then clicks Back and expects the main menu
 * scene a frame later.
 */
#include "tests/games/tap-physics/TapPhysicsFixture.h"

namespace tapphysicstest {
namespace {

TEST_F(TapPhysicsTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("AssembleLevels");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace tapphysicstest
