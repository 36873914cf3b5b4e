/*
 * Loads the title scene, expects no errors, and checks that its Back button leads to MainMenu.
 */
#include "tests/games/ring-turn/RingTurnFixture.h"

namespace ringturntest {
namespace {

TEST_F(RingTurnTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("TitleTessmoor");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace ringturntest
