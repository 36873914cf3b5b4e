#include "tests/games/turn-path/TurnPathFixture.h"

namespace turnpathtest {
namespace {

TEST_F(TurnPathTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Fendry");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace turnpathtest
