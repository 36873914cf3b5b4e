/*
 * Checks that the scene loads without errors and that clicking Back makes MainMenu active one
 * frame later.
 */
#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

TEST_F(PlanetGuardTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Varnholt");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace planetguardtest
