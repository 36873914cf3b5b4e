/*
 * Smoke test that loads the real scene, checks that no error is logged, and returns to the hub
 * without starting a run.
 */
#include "tests/games/counter-orbit/CounterOrbitFixture.h"

namespace counterorbittest {
namespace {

TEST_F(CounterOrbitTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Kernwick");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace counterorbittest
