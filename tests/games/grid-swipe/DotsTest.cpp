// The dots: the twelve lanes of the black dots, their directions and removal, the point
// dot's cells, the catch (score, popup, the next dot) and the popup's life.
#include "tests/games/grid-swipe/GridSwipeFixture.h"

namespace gridswipetest {
namespace {

TEST_F(GridSwipeTest, TheTwelveLanesEnterElevenUnitsOutAndEachSendsBlackDots) {
    LoadQuiet();
    // The grid is centred on (0, 0) with steps of 1, so its cells lie at -1, 0 and 1, and each
    // lane below lines up with one row or column of them.
    EXPECT_EQ(gc->startPosition, Vec2(0, 0));
    EXPECT_EQ(gc->horizontalValue, 1);
    EXPECT_EQ(gc->verticalValue, 1);
    // Three lanes a side, in the order top, right, bottom, left. The vectors are compared element
    // by element, so a change of order fails as well.
    const std::vector<Vec2> lanes = {{0, 11},  {1, 11},  {-1, 11},  {11, 1},   {11, 0},   {11, -1},
                                     {0, -11}, {1, -11}, {-1, -11}, {-11, -1}, {-11, 0},  {-11, 1}};
    EXPECT_EQ(gc->positionsBlackSpawn, lanes);
    std::vector<int> seen(lanes.size(), 0);
    for (int n = 0; n < 200; ++n) {
        // Each dot is read and destroyed before a frame can move it, so its position still equals
        // its lane exactly and no dot is counted twice.
        gc->SpawnBlack();
        for (auto& b : FindObjectsWithTag("Black")) {
            const Vec3 p = b->transform().Position();
            for (size_t i = 0; i < lanes.size(); ++i) seen[i] += Vec2(p.x, p.y) == lanes[i];
            DestroyImmediate(b);
        }
    }
    for (size_t i = 0; i < lanes.size(); ++i) EXPECT_GT(seen[i], 0) << "lane " << i;
}

TEST_F(GridSwipeTest, ABlackDotFliesAcrossTheGridFromItsSideAndGoesBeyondFifteen) {
    // The last two cases stand at corners, where both coordinates are 11 out. The horizontal side
    // decides there, so (-11, 11) goes right and not down.
    struct Case {
        Vec2 at;
        const char* direction;
        Vec2 step;  // its way
    } const cases[] = {{{1, 11}, "down", {0, -1}}, {{-1, -11}, "up", {0, 1}}, {{11, -1}, "left", {-1, 0}},
                       {{-11, 1}, "right", {1, 0}}, {{-11, 11}, "right", {1, 0}}, {{11, -11}, "left", {-1, 0}}};
    for (const Case& c : cases) {
        LoadQuiet();
        auto dot = PutBlack(c.at);
        Frames(1);
        auto enemy = dot->GetComponent<DotEnemy>();
        EXPECT_EQ(enemy->direction, c.direction) << c.at.x << "," << c.at.y;
        const Vec3 a = dot->transform().Position();
        Seconds(1);
        const Vec3 b = dot->transform().Position();
        // The axis with a step of 0 is checked too, so sideways drift fails: from (1, 11) x must
        // stay put while y falls by the speed.
        EXPECT_NEAR(b.x - a.x, c.step.x * enemy->speed, 0.1f) << c.direction;
        EXPECT_NEAR(b.y - a.y, c.step.y * enemy->speed, 0.1f) << c.direction;
    }
    // A whole crossing beside the player: still there near the far side, gone past 15.
    LoadQuiet();
    auto dot = PutBlack({1, 11});
    // From 11 to -14.5 is 25.5 units, so ten seconds are enough for a speed above 2.55. A dot that
    // went too early would be null here and the wait would fail.
    ASSERT_TRUE(Until([&] { return dot && dot->transform().Position().y < -14.5f; }, 10));
    ASSERT_TRUE(Until([&] { return !dot; }, 1));
    EXPECT_TRUE(Alive("Black").empty());
    EXPECT_FALSE(gc->gameIsOver);
}

TEST_F(GridSwipeTest, APointDotNeverAppearsOnThePlayersCell) {
    LoadQuiet();
    ClearPoints();
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            PutPlayer(float(i), float(j));
            ClearPoints();  // a dot under the player would be taken
            std::vector<int> cells(9, 0);
            for (int n = 0; n < 60; ++n) {
                gc->SpawnBlue();
                for (auto& p : FindObjectsWithTag("Point")) {
                    const Vec3 at = p->transform().Position();
                    EXPECT_FALSE(at.x == float(i) && at.y == float(j)) << "on the player at " << i << "," << j;
                    // Maps a cell to 0..8, row by row from the bottom: (-1, 1) gives ci 0 and cj
                    // 2, so slot 6. The range check keeps a dot off the grid from writing outside
                    // the array.
                    const int ci = int(at.x) + 1, cj = int(at.y) + 1;
                    if (ci >= 0 && ci < 3 && cj >= 0 && cj < 3) cells[size_t(3 * cj + ci)]++;
                    DestroyImmediate(p);
                }
            }
            int used = 0;
            for (int k : cells) used += k > 0;
            EXPECT_EQ(used, 8) << "every other cell is drawn, player at " << i << "," << j;
        }
    }
    // Half way between two cells, neither of them: a dot there would be taken at once.
    PutPlayer(0, 0.5f);
    ClearPoints();
    for (int n = 0; n < 60; ++n) {
        gc->SpawnBlue();
        for (auto& p : FindObjectsWithTag("Point")) {
            const Vec3 at = p->transform().Position();
            EXPECT_FALSE(at.x == 0 && (at.y == 0 || at.y == 1)) << at.y;
            DestroyImmediate(p);
        }
    }
}

TEST_F(GridSwipeTest, GridMarksOnThePlayerLeaveNoCellAndPlaceNoPointDot) {
    LoadQuiet();
    ClearPoints();
    // Marks on the player's start measure steps of 0: all nine cells are its own.
    gc->horizontalValue = 0;
    gc->verticalValue = 0;
    // With no cell free the call must still return; drawing again until a free cell came up would
    // never end.
    gc->SpawnBlue();
    EXPECT_TRUE(FindObjectsWithTag("Point").empty());
    EXPECT_TRUE(Logged("no point dot placed"));
}

TEST_F(GridSwipeTest, TakingAPointDotScoresTwoWithAPopupAndTheNextDotComesElsewhere) {
    LoadQuiet();
    ClearPoints();
    // A spawn still pending on the timer could add a second dot and break the count of exactly one
    // further down.
    CancelInvoke(gc.Get(), "SpawnBlue");
    auto point = PutPoint({0, 1});
    Frames(2);
    EXPECT_EQ(TextOf(kScore), "0");
    SwipeAndSettle(Up());
    EXPECT_FALSE(point) << "the point dot is taken";
    EXPECT_EQ(TextOf(kScore), "2");
    EXPECT_EQ(TextOf(kBest), "2") << "the best follows the score past it";
    EXPECT_TRUE(gc->NewHighscore);
    EXPECT_EQ(Sounds("Score"), 1);
    auto next = Alive("Point");
    ASSERT_EQ(next.size(), 1u) << "the next point dot comes at once";
    EXPECT_NE(Vec2(next[0]->transform().Position()), Player());
    auto popup = FindObjectByName("PlusOne");
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf("PlusOne/Label"), "+2");
    EXPECT_FALSE(Prefs::HasKey("SavedScore")) << "stored only at the end";
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 0);
    // The popup rises and goes after half a second.
    const float y0 = popup->transform().Position().y;
    Frames(6);
    EXPECT_GT(popup->transform().Position().y, y0);
    ASSERT_TRUE(Until([&] { return !popup; }, 1));

    // A second catch adds two more.
    ClearPoints();
    PutPoint({1, 1});
    Frames(1);
    SwipeAndSettle(Right());
    EXPECT_EQ(TextOf(kScore), "4");
}

TEST_F(GridSwipeTest, ThePointDotTurns) {
    LoadQuiet();
    auto point = PutPoint({1, -1});
    Frames(1);
    const float a = EulerFromQuat(point->transform().Rotation()).z;
    Seconds(1);
    const float b = EulerFromQuat(point->transform().Rotation()).z;
    // Adding 360 before the remainder keeps the difference positive when the angle wraps: from 350
    // to 20 is -330, which becomes 30.
    EXPECT_NEAR(std::fmod(b - a + 360.f, 360.f), DotPoint::kTurn, 2);
}

}  // namespace
}  // namespace gridswipetest
