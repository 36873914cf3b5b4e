/*
 * Smoke test that loads the real scene, checks that no error is logged, and leaves through the
 * back button outside the menu.
 */
#include "tests/games/colour-floor/ColourFloorFixture.h"

namespace colourfloortest {
namespace {

TEST_F(ColourFloorTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Mirrowel");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace colourfloortest
