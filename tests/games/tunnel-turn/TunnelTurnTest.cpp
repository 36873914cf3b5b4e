/*
 * Loads the tunnel's scene, expects no errors, then leaves through the back button for the hub's
 * menu scene.
 */
#include "tests/games/tunnel-turn/TunnelTurnFixture.h"

namespace tunnelturntest {
namespace {

TEST_F(TunnelTurnTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Grindlow");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace tunnelturntest
