// The fixture of the blob drag's suites: the game's scenes on the app's real data.
#pragma once

#include "games/blob-drag/BlobDragTypes.h"
#include "tests/support/GameFixture.h"

namespace blobdragtest {

using namespace engine;

class BlobDragTest : public gametest::GameTest {
protected:
    BlobDragTest() : GameTest(Quillane::kGame) {}
};

}  // namespace blobdragtest
