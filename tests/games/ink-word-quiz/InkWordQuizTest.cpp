/*
 * Loads the game's scene, expects no errors, then presses its back button and expects the hub's
 * MainMenu scene.
 */
#include "tests/games/ink-word-quiz/InkWordQuizFixture.h"

namespace inkwordquiztest {
namespace {

TEST_F(InkWordQuizTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Wendrath");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace inkwordquiztest
