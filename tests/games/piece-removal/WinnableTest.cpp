// Every level can be won: a steady player who always takes a piece from under the hex,
// on the side nearer the middle, brings it down to the base.
#include "games/piece-removal/LevelCreator.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/PieceScript.h"
#include "tests/games/piece-removal/PieceRemovalFixture.h"

namespace pieceremovaltest {
namespace {

using namespace Kestrune;

class Winnable : public PieceRemovalTest, public ::testing::WithParamInterface<int> {};

TEST_P(Winnable, ASteadyPlayerReachesTheBase) {
    StartScene("LevelOndrel" + std::to_string(GetParam()));
    auto gui = LevelGuiManager::instance;
    for (int step = 0; step < 200 && !gui->levelComplete && !gui->levelFailed; ++step) {
        Vec3 p = LevelCreator::instance->playerObj->transform().Position();
        float inward = p.x > 0 ? -1.0f : 1.0f;
        for (float dx : {0.45f * inward, 0.0f, -0.45f * inward}) {
            Vec2 under{p.x + dx, p.y - 0.95f};
            bool piece = false;
            for (auto& c : Physics2D::OverlapPointAll(under, 1 << 8)) piece = piece || c->object().GetComponent<PieceScript>();
            if (!piece) continue;
            TapWorld(under.x, under.y);
            break;
        }
        Seconds(0.25);
    }
    EXPECT_TRUE(gui->levelComplete);
    EXPECT_FALSE(gui->levelFailed);
}

INSTANTIATE_TEST_SUITE_P(Levels, Winnable, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace pieceremovaltest
