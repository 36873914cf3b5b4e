// The level flow on the real levels: the intro, the stars and the finish, the fall and
// death zones, the exit button and the sound switch.
#include "tests/games/blob-drag/BlobDragFixture.h"

namespace blobdragtest {
namespace {

TEST_F(BlobDragTest, TheIntroShowsTheNumberOnWhiteForTwoSecondsThenUncoversTheLevel) {
    LoadScene(Level(1));
    auto intro = Find("LevelFlow")->GetComponent<Screensaver>();
    EXPECT_EQ(Alpha("WhiteIntro"), 1);
    Frames(19);
    EXPECT_NEAR(TextAlpha("Canvas/Number"), 1.0f, 1e-4);  // 0.05 a frame
    Seconds(1.6);
    EXPECT_EQ(intro->a, 0);
    Seconds(0.4);
    EXPECT_EQ(intro->a, 1);  // the intro clock reached 0.2 after two seconds
    EXPECT_EQ(intro->c, 0);
    EXPECT_EQ(Sounds("Whoosh"), 0);
    ASSERT_TRUE(Until([&] { return intro->c == 1; }, 3));
    EXPECT_LE(TextAlpha("Canvas/Number"), 0);
    EXPECT_EQ(Sounds("Whoosh"), 1);
    EXPECT_TRUE(Find("WhiteIntro")->GetComponent<Animation>()->IsPlaying("WhiteBackground"));
    Seconds(1);
    EXPECT_EQ(Alpha("WhiteIntro"), 0);
    EXPECT_EQ(Sounds("Whoosh"), 1);
    EXPECT_EQ(Errors(), 0);
}

// The finish shows once the last star is taken, whatever the order: the count walks the
// list one star a frame and waits at a star not yet taken.
TEST_F(BlobDragTest, StarsTakenInAnyOrderShowTheFinishAfterTheLast) {
    for (auto order : {std::vector<int>{1, 2, 3}, {3, 2, 1}, {2, 3, 1}}) {
        SCOPED_TRACE(testing::PrintToString(order));
        LoadScene(Level(1));
        auto flow = Find("LevelFlow")->GetComponent<ActivationOfTheFinish>();
        int chimes = Sounds("Star");
        for (size_t k = 0; k < order.size(); ++k) {
            PutBlob(At("Star" + std::to_string(order[k])), 1);
            EXPECT_TRUE(StarTaken("Star" + std::to_string(order[k])));
            if (k + 1 < order.size()) {
                Frames(4);
                EXPECT_FALSE(Find("Finish")->ActiveSelf());
            }
        }
        EXPECT_EQ(Sounds("Star") - chimes, 3);
        Frames(3);
        EXPECT_TRUE(Find("Finish")->ActiveSelf());
        EXPECT_EQ(flow->i, 3);
        EXPECT_EQ(flow->c, 0);
    }
}

TEST_F(BlobDragTest, AMissingStarEntryStopsTheCountAndTheFinishNeverShows) {
    LoadScene(Level(1));
    auto flow = Find("LevelFlow")->GetComponent<ActivationOfTheFinish>();
    flow->star[1] = {};
    TakeStars({1, 2, 3});
    Seconds(1);
    EXPECT_EQ(flow->i, 1);
    EXPECT_FALSE(Find("Finish")->ActiveSelf());
}

// The finish fades to white, shows the next number, pays LevelNumber x 3 once and opens
// the next level; a replay pays again.
TEST_F(BlobDragTest, FinishingLevelFourPaysTwelveEachTimeAndOpensLevelFive) {
    Prefs::SetInt("GamePoint", 5);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        LoadScene(Level(4));
        TakeStars({1, 2, 3});
        Frames(4);
        ASSERT_TRUE(Find("Finish")->ActiveSelf());
        PutBlob(At("Finish"));
        ASSERT_TRUE(Finish()->Touched());
        EXPECT_FALSE(Find("FallZone")->ActiveSelf());
        EXPECT_TRUE(Find("Finish/PointerGreen")->GetComponent<SpriteRenderer>()->Enabled());
        ASSERT_TRUE(Until([&] { return Alpha("WhiteFinish") >= 1; }, 1));
        Frames(2);
        EXPECT_TRUE(Logged(" ============ "));
        EXPECT_GT(TextAlpha("Canvas/NextNumber"), 0);
        EXPECT_EQ(Wallet(), 5 + 12 * (round - 1));
        ASSERT_TRUE(Until([] { return Scenes::ActiveName() == "Quillane5"; }, 6));
        EXPECT_EQ(Wallet(), 5 + 12 * round);
    }
    EXPECT_EQ(Errors(), 0);
}

// A next level that cannot be loaded leaves the level on screen: it pays once, not on
// every frame after.
TEST_F(BlobDragTest, AFinishWhoseNextLevelFailsToLoadPaysOnce) {
    LoadScene(Level(2));
    Finish()->LevelName = "Quillane99";
    TakeStars({1, 2, 3});
    Frames(4);
    PutBlob(At("Finish"));
    ASSERT_TRUE(Until([] { return Finish()->Paid(); }, 6));
    Seconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "Quillane2");
    EXPECT_EQ(Wallet(), 6);
    EXPECT_EQ(Finish()->setPoint, 6);
    EXPECT_EQ(Errors(), 1);  // the unknown scene
}

// The fall zone puts the blob back at its start, shrunk to nothing and without its drag,
// and it grows back there in 19 frames; the triangle's drag is switched the same way.
TEST_F(BlobDragTest, TheFallZoneRegrowsTheBlobAtItsStartIn19Frames) {
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        Play(level);
        auto zone = Find("FallZone")->GetComponent<FallPlayer>();
        Vec2 start = At("Start");
        Vec2 pit = At("FallZone/Pit1");
        Blob()->transform().SetPosition({pit.x, pit.y, 0});
        ASSERT_TRUE(Until([&] { return zone->a == 1; }, 1));
        EXPECT_EQ(BlobAt(), start);
        EXPECT_FALSE(Drag()->Enabled());
        EXPECT_TRUE(BlobBody()->IsKinematic());
        int frames = 1;  // it grew once in the frame of the fall
        while (zone->a == 1 && frames < 40) {
            EXPECT_FALSE(Drag()->Enabled());
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, 19);
        EXPECT_TRUE(Drag()->Enabled());
        EXPECT_TRUE(BlobBody()->IsDynamic());
        EXPECT_GE(BlobScale(), 0.19f - 1e-6f);
    }
}

TEST_F(BlobDragTest, AfterTheFinishIsTouchedTheFallZoneDoesNothing) {
    LoadScene(Level(1));
    TakeStars({1, 2, 3});
    Frames(4);
    PutBlob(At("Finish"));
    ASSERT_TRUE(Finish()->Touched());
    Vec2 pit = At("FallZone/Pit1");
    PutBlob(pit, 10);
    EXPECT_GT(glm::length(BlobAt() - At("Start")), 2);
    EXPECT_EQ(Find("FallZone")->GetComponent<FallPlayer>()->a, 0);
    EXPECT_TRUE(Drag()->Enabled());
}

TEST_F(BlobDragTest, TheDeathZoneFadesToWhiteAndReloadsTheLevel) {
    Play(1);
    TakeStars({1});
    ASSERT_TRUE(StarTaken("Star1"));
    Ref<Object> before = Find("Star1");
    PutBlob(At("FloorSpikes"), 1);
    EXPECT_EQ(Sounds("Death"), 1);
    Frames(5);
    EXPECT_GT(Alpha("WhiteRestart"), 0);
    EXPECT_EQ(Scenes::ActiveName(), "Quillane1");
    ASSERT_TRUE(Until([&] { return !before; }, 2));
    EXPECT_EQ(Scenes::ActiveName(), "Quillane1");
    EXPECT_FALSE(StarTaken("Star1"));
    EXPECT_EQ(Alpha("WhiteRestart"), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BlobDragTest, TheExitButtonReturnsToTheHub) {
    LoadScene(Level(3));
    Click("Canvas/Exit");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

// Every sound of a level (intro, blob press and release, star, finish, death) plays
// only while the hub's sound switch is on.
TEST_F(BlobDragTest, TheSoundSwitchSilencesEverySound) {
    for (int off : {0, 1}) {
        SCOPED_TRACE(off);
        Prefs::SetInt("GameAudio", off);
        int before = AllSounds();
        Play(1);
        DragBlob(At("Star1") + Vec2(0, 0.2f));
        ASSERT_TRUE(StarTaken("Star1"));
        TakeStars({2, 3});
        Frames(4);
        PutBlob(At("Finish"));
        PutBlob(At("FloorSpikes"));
        int played = AllSounds() - before;
        if (off) {
            EXPECT_EQ(played, 0);
        } else {
            for (const char* clip : {"Whoosh", "Squish", "Star", "Finish", "Death"})
                EXPECT_GT(Sounds(clip), 0) << clip;
        }
    }
}

}  // namespace
}  // namespace blobdragtest
