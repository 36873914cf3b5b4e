#include "tests/games/skyline/SkylineFixture.h"

namespace skylinetest {
namespace {

TEST_F(SkylineTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("MenuSelvaran");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace skylinetest
