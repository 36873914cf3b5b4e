// The path generator: runs of the right lengths turning between -z and -x, one door on
// every run but the scene's first, in its allowed places, turned for a run along z, of
// a colour of the doors' and about a third of each shape; the cap on the menu; the cubes'
// drop-in.
#include <algorithm>
#include <array>

#include "tests/games/form-switch/FormSwitchFixture.h"

namespace formswitchtest {
namespace {

class Path : public FormSwitchTest {};

struct LaidRun {
    bool alongZ = true;
    std::vector<PlacedCube> cubes;
};

std::vector<LaidRun> SplitRuns(const std::vector<PlacedCube>& cubes) {
    std::vector<LaidRun> runs;
    for (const auto& c : cubes) {
        if (runs.empty() || runs.back().alongZ != c.isRightCube) runs.push_back({c.isRightCube, {}});
        runs.back().cubes.push_back(c);
    }
    return runs;
}

TEST_F(Path, RunsAlternateWithOneDoorEachInItsAllowedPlaceButNoneOnTheFirst) {
    Load();
    gm->timeToMoveOnOneBlock = 1.0f / 60;  // the generator's pace: a cube a frame
    std::vector<PlacedCube> placed;
    while (placed.size() < 1200) {
        RecordNewCubes(placed, true);
        Frames(1);
    }
    ASSERT_EQ(placed.front().x, 0);
    ASSERT_EQ(placed.front().z, 0);
    // One cube along -z or -x from the one before: a path without gaps or overlaps.
    for (size_t i = 1; i < placed.size(); ++i) {
        const int dx = placed[i].x - placed[i - 1].x, dz = placed[i].z - placed[i - 1].z;
        ASSERT_TRUE((dx == 1 && dz == 0) || (dx == 0 && dz == 1)) << "cube " << i;
    }

    auto runs = SplitRuns(placed);
    runs.pop_back();  // the run still being laid
    ASSERT_GT(runs.size(), 100u);
    EXPECT_TRUE(runs.front().alongZ);
    std::array<int, 3> shapes{};
    for (size_t r = 0; r < runs.size(); ++r) {
        SCOPED_TRACE("run " + std::to_string(r));
        const LaidRun& run = runs[r];
        const int n = int(run.cubes.size());
        EXPECT_EQ(run.alongZ, r % 2 == 0) << "the runs alternate";
        if (run.alongZ) {
            EXPECT_TRUE(n >= 5 && n <= 7) << n << " cubes along z";
        } else {
            EXPECT_TRUE(n >= 6 && n <= 10) << n << " cubes along x";
        }
        // Within a run the path goes along its own axis (its first cube still extends the
        // run before it).
        for (int i = 2; i < n; ++i) {
            const auto& a = run.cubes[size_t(i - 1)];
            const auto& b = run.cubes[size_t(i)];
            EXPECT_EQ(run.alongZ ? b.z - a.z : b.x - a.x, 1);
        }
        std::vector<int> doors;
        for (int i = 0; i < n; ++i)
            if (run.cubes[size_t(i)].door) doors.push_back(i);
        if (r == 0) {
            EXPECT_TRUE(doors.empty()) << "the scene's first run has no door";
            continue;
        }
        ASSERT_EQ(doors.size(), 1u);
        const int at = doors[0];
        // Never on the first cube nor on the last three; on a run along x not on the
        // second either.
        EXPECT_GE(at, run.alongZ ? 1 : 2);
        EXPECT_LE(at, n - 4);
        const PlacedCube& d = run.cubes[size_t(at)];
        EXPECT_NEAR(d.doorYaw, run.alongZ ? 90 : 0, 0.01f) << "a door faces along its run";
        EXPECT_TRUE(std::any_of(gm->shapeColors.begin(), gm->shapeColors.end(),
                                [&](const Color& c) { return c == d.doorColor; }));
        ++shapes[size_t(int(d.shape))];
    }
    const int total = shapes[0] + shapes[1] + shapes[2];
    for (int s = 0; s < 3; ++s) {
        EXPECT_GT(shapes[size_t(s)], total / 3 - total / 8) << "shape " << s;
        EXPECT_LT(shapes[size_t(s)], total / 3 + total / 8) << "shape " << s;
    }
}

TEST_F(Path, OnTheMenuThePathFillsUpToTheCapAndEachCubeDropsAndGrowsIn) {
    Load();
    auto first = Cubes();
    ASSERT_EQ(first.size(), 1u);
    Frames(4);
    // Dropping from two above its place and growing from nothing.
    const Vec3 p = first[0]->transform().Position();
    EXPECT_GT(p.y, -1);
    EXPECT_LT(p.y, 1);
    EXPECT_LT(first[0]->transform().LocalScale().x, 1);
    EXPECT_FALSE(HasDoor(*first[0]));

    Seconds(3);
    auto cubes = Cubes();
    EXPECT_EQ(int(cubes.size()), gm->numMaxOfCubeInScene + 1) << "a cube is laid while at most the cap exist";
    ASSERT_EQ(gm->nextTargets.size(), cubes.size());
    for (size_t i = 0; i < cubes.size(); ++i) EXPECT_EQ(gm->nextTargets[i].Get(), cubes[i].Get()) << "path order";
    EXPECT_EQ(first[0]->transform().Position(), Vec3(0, -1, 0));
    EXPECT_EQ(first[0]->transform().LocalScale(), Vec3(1));
    Seconds(3);
    EXPECT_EQ(int(Cubes().size()), gm->numMaxOfCubeInScene + 1) << "and no more while the piece waits";
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace formswitchtest
