/*
 * Checks that one scene loads without errors, and that MainMenu is active a frame after Back is
 * clicked.
 */
#include "tests/games/blob-drag/BlobDragFixture.h"

namespace blobdragtest {
namespace {

TEST_F(BlobDragTest, TheSceneStartsCleanAndItsBackButtonReturnsToTheHub) {
    LoadScene("Quillane1");
    EXPECT_EQ(Errors(), 0);
    Click("Canvas/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace blobdragtest
