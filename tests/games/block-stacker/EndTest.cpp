// The end of a run: the full miss, the records, the wallet, the zoom, the reload, the
// falling pieces' culling and the way back to the hub.
#include <climits>
#include <fstream>
#include <sstream>

#include "tests/games/block-stacker/BlockStackerFixture.h"

namespace blockstackertest {
namespace {

class End : public BlockStackerTest {
protected:
    // A run of `blocks` blocks: cuts, then a full miss of the last one.
    void RunOf(int blocks) {
        StartRun();
        gm->_perfectPointSensibility = 0;
        for (int i = 1; i < blocks; ++i) PlaceAt(0.05f);
        StopAt(AlongX() ? -1.5f : 1.5f);
        Release();
        ASSERT_TRUE(gm->isGameOver);
    }
};

TEST_F(End, AFullMissOfTheFirstBlockPaysThreeZoomsOutAndReloads) {
    Prefs::SetInt("GamePoint", 10);
    StartRun();
    const Ref<Object> missed = gm->go;
    const float y = missed->transform().Position().y;
    const int scenes = Events("scene");
    StopAt(-1.01f);  // just past the block's own width
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_EQ(Prefs::GetInt("Constant.LAST_SCORE"), 3);
    EXPECT_EQ(Prefs::GetInt("Constant.BEST_SCORE"), 3);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 13);
    EXPECT_EQ(TextOf(kBest), "Best\n 3");
    EXPECT_EQ(TextOf(kLast), "Last\n 3");
    EXPECT_EQ(TextOf(kScore), "3");
    EXPECT_EQ(Sounds("Fail"), 1);
    EXPECT_FLOAT_EQ(Source()->Pitch(), 1);
    EXPECT_EQ(RoutineCount(gm.Get()), 0u);
    EXPECT_TRUE(missed->GetComponent<Body3D>());
    EXPECT_TRUE(Pieces().empty());
    Release();

    // Over: taps and the menu's start do nothing; the missed block falls.
    Tap(0.5f, 0.95f);
    gm->DoStart();
    EXPECT_EQ(RoutineCount(gm.Get()), 0u);
    EXPECT_TRUE(gm->isGameOver);
    Seconds(0.3);
    EXPECT_LT(missed->transform().Position().y, y - 0.2f);
    EXPECT_EQ(FindObjectsOfType<Brick>().size(), 1u) << "no new block";
    EXPECT_FLOAT_EQ(Cam()->orthographicSize, 9);
    EXPECT_EQ(Cam()->backgroundColor, Color::White());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(gm->blurImage->Alpha(), 1);
    EXPECT_NEAR(gm->mainCameraParent->transform().EulerAngles().y, 135, 1e-2f) << "only the missing tap turned it";
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 13) << "paid once";

    // About 1.5 s after the miss the scene starts again at its menu, with the records.
    ASSERT_TRUE(Until([&] { return Events("scene") == scenes + 1; }, 0.5));
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Sablonne");
    gm = FindObjectOfType<GameManagerBrick>();
    ASSERT_TRUE(gm);
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_FALSE(gm->isSpawned());
    EXPECT_EQ(TextOf(kBest), "Best\n 3");
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 3 / 60.0f);
    Seconds(1.5);
    Click(kPlay);
    EXPECT_TRUE(Until([this] { return gm->isSpawned(); }, 3)) << "a new run";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(End, TheBestIsRaisedOnlyWhenBeatenTheLastAlwaysAndTheWalletByTheRule) {
    struct Case {
        int best, last, wallet, blocks;
        int bestAfter, walletAfter;
    } cases[] = {
        {10, 4, 0, 2, 10, 6},               // lower: the best stays, the last is written
        {6, 0, 5, 2, 6, 11},                // a tie keeps the best
        {3, 9, 0, 4, 12, 12},               // beaten
        {0, 0, INT_MAX - 2, 3, 9, INT_MAX}, // the wallet stops at the int range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + " " + std::to_string(c.blocks));
        Prefs::SetInt("Constant.BEST_SCORE", c.best);
        Prefs::SetInt("Constant.LAST_SCORE", c.last);
        Prefs::SetInt("GamePoint", c.wallet);
        RunOf(c.blocks);
        EXPECT_EQ(Prefs::GetInt("Constant.BEST_SCORE"), c.bestAfter);
        EXPECT_EQ(Prefs::GetInt("Constant.LAST_SCORE"), 3 * c.blocks);
        EXPECT_EQ(Prefs::GetInt("GamePoint"), c.walletAfter);
        EXPECT_EQ(TextOf(kBest), "Best\n " + std::to_string(c.bestAfter));
        EXPECT_EQ(TextOf(kLast), "Last\n " + std::to_string(3 * c.blocks));
    }
    // The records are saved at once (the dot belongs to the key).
    std::ifstream f(TestDataFolder() + "/prefs.json");
    std::stringstream text;
    text << f.rdbuf();
    EXPECT_NE(text.str().find("\"Constant.BEST_SCORE\""), std::string::npos);
    EXPECT_NE(text.str().find("\"Constant.LAST_SCORE\""), std::string::npos);
}

TEST_F(End, FallingPiecesAreDeactivatedOnceNoCameraSeesThem) {
    StartRun();
    gm->_perfectPointSensibility = 0;
    PlaceAt(0.4f);
    PlaceAt(0.4f);
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    // The second is held where the camera sees it.
    pieces[1]->GetComponent<Body3D>()->SetKinematic(true);
    ASSERT_TRUE(Until([&] { return !pieces[0]->ActiveSelf(); }, 5));
    EXPECT_TRUE(pieces[0]) << "deactivated, not destroyed";
    EXPECT_FALSE(pieces[0]->GetComponent<MeshRenderer>()->IsVisible());
    Seconds(3);
    EXPECT_TRUE(pieces[1]->ActiveSelf());
    EXPECT_TRUE(pieces[1]->GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(End, ThePanelsBackButtonReturnsToTheHub) {
    RunOf(2);
    ASSERT_TRUE(Until([] { return Events("scene") >= 2; }, 3));
    Seconds(1.5);
    Click("ScorePanel/Menu/BackHolder/Back");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 6);
}

}  // namespace
}  // namespace blockstackertest
