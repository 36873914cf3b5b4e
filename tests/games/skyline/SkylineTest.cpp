/*
 * Loads the flight's menu scene and expects an error count of zero.
 */
#include "tests/games/skyline/SkylineFixture.h"

namespace skylinetest {
namespace {

TEST_F(SkylineTest, TheMenuStartsClean) {
    LoadScene("MenuSelvaran");
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace skylinetest
