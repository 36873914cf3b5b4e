// The path generator and its tiles in the real scene: segment lengths and the side limit,
// the point tile, walls, branches and the door, the removal of old segments, and the
// mended branch of a short segment.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/games/turn-path/TurnPathFixture.h"

namespace turnpathtest {
namespace {

class Path : public TurnPathTest {
protected:
    // The scene before its first frame, so that the generator can be set up first.
    void LoadUnstarted() {
        LoadScene("Fendry", 0);
        cp = FindObjectOfType<CreatePlatform>();
        ball = FindObjectOfType<PlayerController>();
        ASSERT_TRUE(cp && ball);
    }
    void Start() {
        Frames(1);
        Bind();
    }
    // The first segment, finished (10 tiles take 0.7 s).
    void FirstSegment() {
        ASSERT_TRUE(Until([&] { return !cp->listPath.empty() && cp->countPathCreate == 0; }, 2));
        Frames(2);  // its wall is raised a frame later
    }
    static float Distance(const Ref<Object>& a, const Ref<Object>& b) {
        return glm::length(a->transform().Position() - b->transform().Position());
    }
    static bool Raised(const Ref<Object>& tile) { return StateOf(tile) == "Wall"; }
    static Vec3 Pos(const Ref<Object>& o) { return o->transform().Position(); }
};

TEST_F(Path, TheFirstSegmentRunsLeftForSevenToTenTilesAndEndsInAWall) {
    std::set<int> lengths;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ResetStatics();
        LoadUnstarted();
        SeedGlobalRandom(seed);
        Start();
        FirstSegment();
        const auto& tiles = cp->listPath;
        const int n = int(tiles.size());
        lengths.insert(n);
        EXPECT_GE(n, 7);
        EXPECT_LE(n, 10);
        EXPECT_EQ(cp->randomPathLength, n);
        EXPECT_FALSE(cp->isLeft) << "the next segment takes the other diagonal";
        EXPECT_FALSE(cp->isCreating);
        const Vec3 start = FindObjectByPath("CreatePlatform")->transform().Position();
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(tiles[size_t(i)]->Name(), "PlatformLeft");
            const Vec3 expected = start + float(i + 1) * cp->stepLeft;
            EXPECT_NEAR(glm::length(Pos(tiles[size_t(i)]) - expected), 0, 1e-4f) << i;
            EXPECT_EQ(Raised(tiles[size_t(i)]), i == n - 1) << i;
        }
        // The ball waits on the first tile, whose turn marker it took at once.
        EXPECT_LT(glm::length(Vec3(BallPos().x, 0, BallPos().z) - Pos(tiles[0])), 0.01f);
        EXPECT_FALSE(tiles[0]->GetComponent<turn_path::Platform>()->CorrectTurn);
    }
    EXPECT_GT(lengths.size(), 1u) << "the planned length is drawn";
}

TEST_F(Path, ASegmentEndsAtTheSideLimitWithItsWallThere) {
    LoadUnstarted();
    // From x = 0 the left diagonal passes x = -4 at the sixth tile.
    FindObjectByPath("CreatePlatform")->transform().SetPosition({0, 0, 0});
    ball->transform().SetPosition({-0.7071f, 0.25f, 0.7071f});
    Start();
    FirstSegment();
    ASSERT_EQ(cp->listPath.size(), 6u);
    EXPECT_EQ(cp->randomPathLength, 6) << "the actual length";
    EXPECT_LT(Pos(cp->listPath.back()).x, -4);
    EXPECT_GT(Pos(cp->listPath[4]).x, -4);
    EXPECT_TRUE(Raised(cp->listPath.back()));
}

TEST_F(Path, APointTileIsLaidByTheDrawnRate) {
    for (float rate : {100.0f, 0.0f}) {
        SCOPED_TRACE(rate);
        ResetStatics();
        LoadUnstarted();
        cp->rateCreatePoint = rate;
        Start();
        FirstSegment();
        std::vector<int> points;
        for (size_t i = 0; i < cp->listPath.size(); ++i)
            if (cp->listPath[i]->GetComponent<turn_path::Platform>()->Point->ActiveSelf()) points.push_back(int(i) + 1);
        if (rate > 0) {
            ASSERT_EQ(points.size(), 1u);
            EXPECT_EQ(points[0], cp->createPointAt);
            EXPECT_GE(points[0], 2);
            EXPECT_LE(points[0], cp->randomPathLength - 2);
        } else {
            EXPECT_TRUE(points.empty());
            EXPECT_EQ(cp->createPointAt, 0);
        }
    }
}

TEST_F(Path, ABounceAfterATurnClosesTheSegmentAndBranchesTheNextOne) {
    Load();
    Play();
    ASSERT_TRUE(Until([&] { return cp->isCreating; }, 3)) << "the first bounce";
    const auto first = cp->listPathOld;
    const int n = int(first.size());
    EXPECT_EQ(GlobalValueFendry::levelPathLeft, 0);
    EXPECT_GE(cp->randomWallPos, 0);
    EXPECT_LE(cp->randomWallPos, std::max(0, n - 5));
    const Vec3 branch = cp->currentPos;
    int b = -1;
    for (int i = 0; i < n; ++i)
        if (glm::length(Pos(first[size_t(i)]) - branch) < 1e-4f) b = i;
    EXPECT_GE(b, cp->randomWallPos + 2);
    EXPECT_LE(b, n - 3);
    Frames(1);
    EXPECT_TRUE(Raised(first[size_t(cp->randomWallPos)])) << "closed behind the branch";
    EXPECT_TRUE(Raised(first.back()));
    EXPECT_LT(ball->moving.z, 0) << "bounced back";
    // The new segment grows from the branch tile on the right diagonal and ends in the door.
    ASSERT_TRUE(Until([&] { return !cp->isCreating; }, 2));
    const auto& second = cp->listPath;
    ASSERT_GE(second.size(), 1u);
    for (size_t i = 0; i + 1 < second.size(); ++i) {
        EXPECT_EQ(second[i]->Name(), "PlatformRight");
        EXPECT_NEAR(glm::length(Pos(second[i]) - (branch + float(i + 1) * cp->stepRight)), 0, 1e-4f);
    }
    EXPECT_TRUE(second[0]->GetComponent<turn_path::Platform>()->CorrectTurn->ActiveSelf());
    EXPECT_EQ(second.back()->Name(), "PlatformRightDoor");
    Frames(2);
    EXPECT_TRUE(Raised(second.back()));
    // The door stands on the last plain tile, which is in no list.
    int under = 0;
    for (auto& t : Tiles())
        if (t->object().Name() == "PlatformRight" && glm::length(Pos(Ref<Object>(&t->object())) - Pos(second.back())) < 1e-4f)
            ++under;
    EXPECT_EQ(under, 1);
    EXPECT_EQ(std::count_if(second.begin(), second.end(), [](const Ref<Object>& t) { return t->Name() == "PlatformRight"; }),
              int(second.size()) - 1);
}

TEST_F(Path, LevelNEndsInTheDoorAfterNBranches) {
    for (int level : {2, 4}) {
        SCOPED_TRACE(level);
        ResetStatics();
        Prefs::SetInt("levelHighest", level);
        Load();
        Play();
        int branches = 0, doors = 0;
        while (NextTurn()) {
            ++branches;
            for (auto& t : cp->listPathOld) doors += t->Name().find("Door") != std::string::npos;
        }
        EXPECT_EQ(branches, level);
        EXPECT_EQ(doors, 0) << "no branch comes off a door segment";
        EXPECT_FALSE(ball->object().ActiveSelf()) << "the door";
        EXPECT_EQ(GlobalValueFendry::levelPathLeft, 0);
        EXPECT_NE(cp->listPath.back()->Name().find("Door"), std::string::npos);
    }
}

TEST_F(Path, TheSegmentRunTwoBranchesAgoSinksTileByTile) {
    Prefs::SetInt("levelHighest", 3);
    Load();
    Play();
    ASSERT_TRUE(NextTurn());
    const auto first = cp->listPathOld;
    ASSERT_TRUE(Until([&] { return GlobalValueFendry::levelPathLeft == 1; }, 5)) << "the second branch";
    const auto second = cp->listPathOld;
    // 0.1 s per tile: after 0.15 s the first tile sinks and the second waits.
    Seconds(0.15);
    EXPECT_NE(StateOf(first[0]).find("Remove"), std::string::npos);
    EXPECT_EQ(StateOf(first[1]).find("Remove"), std::string::npos);
    for (auto& t : second) EXPECT_EQ(StateOf(t).find("Remove"), std::string::npos) << "the segment just run waits";
    // The last one has raised its wall: it sinks with it.
    Seconds(0.1 * double(first.size()));
    EXPECT_EQ(StateOf(first.back()), "RemoveWall");
    Seconds(0.8);
    for (auto& t : first) EXPECT_FALSE(t) << "each tile's removal ends by destroying it";
    for (auto& t : second) EXPECT_TRUE(t);
}

TEST_F(Path, ABounceWithoutATurnMakesNoBranch) {
    Load();
    Play();
    ASSERT_TRUE(Until([&] { return cp->isCreating; }, 3));
    ASSERT_TRUE(Until([&] { return !cp->isCreating; }, 2));
    const size_t tiles = Tiles().size();
    const int walls = Sounds("HitWall");
    // No press: the ball bounces between the closing wall and the last one.
    Seconds(3);
    EXPECT_TRUE(InPlay());
    EXPECT_GE(Sounds("HitWall") - walls, 3);
    EXPECT_EQ(GlobalValueFendry::levelPathLeft, 0);
    EXPECT_EQ(Tiles().size(), tiles);
    EXPECT_FALSE(ball->allowCreatePath);
}

// A segment cut short by the side limit can end before the branch range: the branch then
// comes off its last tile; with nothing laid there is no branch at all.
TEST_F(Path, AShortSegmentBranchesFromItsLastTile) {
    for (size_t keep : {1u, 2u, 3u}) {
        SCOPED_TRACE(keep);
        ResetStatics();
        Load();
        FirstSegment();
        cp->listPath.resize(keep);
        cp->randomPathLength = int(keep);
        cp->CreateWall();
        EXPECT_TRUE(cp->isCreating);
        EXPECT_EQ(cp->randomWallPos, 0);
        EXPECT_NEAR(glm::length(cp->currentPos - Pos(cp->listPathOld.back())), 0, 1e-4f);
        EXPECT_EQ(GlobalValueFendry::levelPathLeft, 0);
        Seconds(0.3);
        EXPECT_FALSE(cp->listPath.empty()) << "the next segment grows";
        EXPECT_EQ(Errors(), 0);
    }
    ResetStatics();
    Load();
    FirstSegment();
    cp->listPath.clear();
    cp->CreateWall();
    EXPECT_FALSE(cp->isCreating);
    EXPECT_EQ(GlobalValueFendry::levelPathLeft, 1);
    EXPECT_EQ(Errors(), 0);
}

// From level 10 on a wall that is hit goes down.
TEST_F(Path, AHitWallComesDownFromLevelTen) {
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        ResetStatics();
        Prefs::SetInt("levelHighest", level);
        Load();
        FirstSegment();
        const Ref<Object> last = cp->listPath.back();
        ASSERT_TRUE(Raised(last));
        last->SendMessage("HitWall");
        Seconds(0.5);
        auto wall = last->FindChild("Wall");
        EXPECT_EQ(StateOf(last), level >= 10 ? "HitWall" : "Wall");
        EXPECT_EQ(wall->GetComponent<Collider3D>()->Enabled(), level < 10);
        EXPECT_EQ(wall->transform().LocalPosition().y < -0.5f, level >= 10);
    }
}

}  // namespace
}  // namespace turnpathtest
