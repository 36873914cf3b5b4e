// Level mode: the stack a level builds, its star lines, winning and losing.
#include "games/piece-removal/LevelCreator.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/PieceScript.h"
#include "tests/games/piece-removal/PieceRemovalFixture.h"

namespace pieceremovaltest {
namespace {

using namespace Kestrune;

class Level : public PieceRemovalTest {
protected:
    // Looked up through the creator on each call, so after a scene change it gives the new scene's
    // block.
    static Ref<Object> PlayerBlock() { return LevelCreator::instance->playerObj; }
    // Moves the player block, held kinematic, down to `y` in small steps (so that every
    // star line on the way sees it enter).
    void SinkTo(float y) {
        auto body = PlayerBlock()->GetComponent<Body2D>();
        // Kinematic, the block is not pulled by gravity or pushed by the stack between steps. It
        // stays kinematic after the helper returns.
        body->SetKinematic(true);
        for (float at = PlayerBlock()->transform().Position().y; at > y;) {
            // The clamp makes the last step land exactly on the target. From 0.78 down to -9, the
            // 24th step reaches -8.82 and the 25th stops at -9 instead of -9.22. A block already
            // at or below the target is not moved.
            at = std::max(y, at - 0.4f);
            PlayerBlock()->transform().SetPosition({0, at, 0});
            Frames(1);
        }
    }
    void ClearAllPieces() {
        // With the pieces gone nothing stands between the player block and the base, and the frame
        // lets the scene react before the test goes on.
        for (auto& p : FindObjectsOfType<PieceScript>()) p->object().SetActive(false);
        Frames(1);
    }
    static bool StarLit(int k) {
        auto img = LevelGuiManager::instance->starImgs[size_t(k)];
        return img->color == LevelGuiManager::kStarColor;
    }
};

TEST_F(Level, FourBlocksAreStacked3_1ApartOnTheBaseWithThreeStarLines) {
    StartScene("LevelOndrel2");
    auto lc = LevelCreator::instance;
    ASSERT_TRUE(lc);
    ASSERT_EQ(lc->blocks.size(), 4u);
    std::vector<float> blockY, baseY;
    for (Object* o : lc->itemHolder->Children()) {
        // Children are sorted by kind: a block is known by a template path that begins with
        // "Blocks/", the base by its tag.
        if (o->TemplateOrigin().rfind("Blocks/", 0) == 0) blockY.push_back(o->transform().Position().y);
        if (o->CompareTag("Base")) baseY.push_back(o->transform().Position().y);
    }
    ASSERT_EQ(blockY.size(), 4u);
    // Block i sits at -3.1 * i, and the base takes the next place in the row, 4 * -3.1 = -12.4.
    const float expected[] = {0, -3.1f, -6.2f, -9.3f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(blockY[size_t(i)], expected[i], 1e-4f);
    ASSERT_EQ(baseY.size(), 1u);
    EXPECT_NEAR(baseY[0], -12.4f, 1e-4f);
    EXPECT_NEAR(lc->endY, -12.4f, 1e-4f);
    EXPECT_NEAR(lc->startY, 0, 1e-6f);
    EXPECT_NEAR(lc->playerObj->transform().Position().y, 0.78f, 0.05f) << "it settles onto the stack";
    ASSERT_EQ(lc->starList.size(), 3u);
    // The lines split the descent from startY to endY into thirds: 12.4 / 3 = 4.1333, so the third
    // line lies at the height of the base.
    const float lines[] = {-4.1333f, -8.2667f, -12.4f};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(lc->starList[size_t(k)]->transform().Position().y, lines[k], 1e-3f);
    EXPECT_EQ(TextOf("Canvas/Top/Title"), "LEVEL 2");
}

TEST_F(Level, StarLinesPayOnceAndTheStarsWonStayWon) {
    StartScene("LevelOndrel2");
    auto gm = Manager();
    // Level indices count from zero while scene names count from one, so "LevelOndrel2" is index 1
    // and levels[2] below is the third level.
    ASSERT_EQ(gm->currentLevel, 1);
    // First attempt: two lines crossed, then the block drifts off the side.
    SinkTo(-9.0f);
    // The counter starts at 10 and each line pays 1. At -9 the block has passed the lines at -4.13
    // and -8.27 but not the one at -12.4.
    EXPECT_EQ(gm->points, 12);
    EXPECT_EQ(gm->starAchieved[1], 2);
    EXPECT_TRUE(StarLit(0));
    EXPECT_TRUE(StarLit(1));
    EXPECT_FALSE(StarLit(2));
    PlayerBlock()->transform().SetPosition({3, -9, 0});
    Frames(2);
    EXPECT_TRUE(LevelGuiManager::instance->levelFailed);
    Seconds(1.6);
    ASSERT_EQ(Scenes::ActiveName(), "LevelsOndrel");
    EXPECT_EQ(Manager()->starAchieved[1], 2) << "stored";
    EXPECT_FALSE(Manager()->levels[2]) << "a lost level unlocks nothing";
    // Second attempt: the two lines won before count no more; the third pays one.
    SwitchTo("LevelOndrel2");
    gm = Manager();
    EXPECT_TRUE(StarLit(0));
    EXPECT_TRUE(StarLit(1));
    EXPECT_FALSE(LevelCreator::instance->starList[0]->GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_TRUE(LevelCreator::instance->starList[2]->GetComponent<BoxCollider2D>()->Enabled());
    // The centre stops 0.4 above the third line, yet the colliders already meet there. The points
    // go from 12 to 13 because the first two lines have their colliders switched off.
    SinkTo(-12.0f);
    EXPECT_EQ(gm->points, 13);
    EXPECT_EQ(gm->starAchieved[1], 3);
}

TEST_F(Level, AStarLineAtTheCountersMaximumPaysNoMore) {
    StartScene("LevelOndrel2");
    auto gm = Manager();
    // The largest value of a 32-bit signed int, so adding even one point would overflow. The stars
    // must still be counted although the points cannot grow.
    gm->points = 2147483647;
    SinkTo(-9.0f);
    EXPECT_EQ(gm->starAchieved[1], 2);
    EXPECT_EQ(gm->points, 2147483647);
}

TEST_F(Level, TouchingTheBaseWinsAndUnlocksTheNextLevel) {
    StartScene("LevelOndrel1");
    auto gm = Manager();
    ClearAllPieces();
    float baseTop = LevelCreator::instance->endY;
    // The block is put straight above the base and drops onto it. The jump passes over the two
    // upper lines without entering them, which is why only one star is won below.
    PlayerBlock()->transform().SetPosition({0, baseTop + 1.2f, 0});
    Seconds(0.5);
    EXPECT_TRUE(LevelGuiManager::instance->levelComplete);
    EXPECT_EQ(TextOf("Canvas/Status/Text"), "LevelCompleted!");
    EXPECT_TRUE(Active("Canvas/Status"));
    EXPECT_TRUE(gm->levels[1]);
    // The resting block overlaps the third line, so its star is counted, not only lit.
    EXPECT_EQ(gm->starAchieved[0], 1);
    EXPECT_TRUE(StarLit(2));
    SwitchTo("LevelsOndrel");
    EXPECT_EQ(TextOf("Canvas/Solved/Value"), "2/5");
}

TEST_F(Level, LosingAfterTheBaseEndsOnFailedAndKeepsTheUnlock) {
    StartScene("LevelOndrel1");
    ClearAllPieces();
    PlayerBlock()->transform().SetPosition({0, LevelCreator::instance->endY + 1.2f, 0});
    Seconds(0.5);
    ASSERT_TRUE(LevelGuiManager::instance->levelComplete);
    auto body = PlayerBlock()->GetComponent<Body2D>();
    // The block is moved past the side edge while the won level is still open, before the scene
    // returns to the level select. The loss then replaces the status text but must not take back
    // the unlock.
    body->SetKinematic(true);
    PlayerBlock()->transform().SetPosition({2.5f, LevelCreator::instance->endY + 1, 0});
    Frames(2);
    EXPECT_TRUE(LevelGuiManager::instance->levelFailed);
    EXPECT_EQ(TextOf("Canvas/Status/Text"), "LevelFailed!");
    EXPECT_TRUE(Manager()->levels[1]);
    Seconds(1.6);
    EXPECT_EQ(Scenes::ActiveName(), "LevelsOndrel");
}

TEST_F(Level, WinningTheLastLevelUnlocksNothingFurther) {
    StartScene("LevelOndrel5");
    auto gm = Manager();
    ASSERT_EQ(gm->currentLevel, 4);
    ClearAllPieces();
    PlayerBlock()->transform().SetPosition({0, LevelCreator::instance->endY + 1.2f, 0});
    Seconds(0.5);
    EXPECT_TRUE(LevelGuiManager::instance->levelComplete);
    // The last level has index 4, so there is no next entry to unlock. Comparing the whole list
    // also catches one that has grown, and the middle levels stay locked because this scene was
    // opened directly.
    EXPECT_EQ(gm->levels, (std::vector<bool>{true, false, false, false, false}));
    Seconds(1.6);
    EXPECT_EQ(Scenes::ActiveName(), "LevelsOndrel");
}

}  // namespace
}  // namespace pieceremovaltest
