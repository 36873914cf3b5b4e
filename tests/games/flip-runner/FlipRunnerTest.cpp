/*
 * Loads the game's scene without errors, then leaves it for the hub.
 */
#include "tests/games/flip-runner/FlipRunnerFixture.h"

namespace fliprunnertest {
namespace {

TEST_F(FlipRunnerTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Ombrastel");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    // The scene change gets one frame to take effect.
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace fliprunnertest
