/*
 * Smoke test that loads the scene and leaves it through the back button.
 */
#include "tests/games/dot-tail/DotTailFixture.h"

namespace dottailtest {
namespace {

TEST_F(DotTailTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Trellow");
    // Read before the click, so errors raised while leaving are not counted.
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace dottailtest
