// The crossings: which floor, which trap, where the runner starts and how fast it runs.
#include <set>

#include "tests/games/lane-jumper/LaneJumperFixture.h"

namespace lanejumpertest {
namespace {

TEST_F(LaneJumperTest, TheStartPanelWaitsWithEveryFloorCoveredAndNoRunner) {
    Load();
    EXPECT_EQ(Errors(), 0);
    EXPECT_TRUE(Active("Canvas/StartMenu"));
    EXPECT_FALSE(Active("Canvas/GameOver"));
    EXPECT_EQ(floors->currentFloor, FloorController::kNoFloor);
    for (auto& f : floors->Floors) EXPECT_TRUE(f->cover->ActiveSelf());
    // A full second of waiting shows that no crossing starts by itself behind the panel.
    Seconds(1);
    EXPECT_FALSE(Runner());
    EXPECT_EQ(TextOf("Canvas/StartMenu/Card/Title"), "Lane Jumper");
}

TEST_F(LaneJumperTest, NoFloorIsUsedTwiceInARowAndEachCrossingUncoversOnlyItsOwn) {
    StartRun();
    std::set<int> used;
    int last = floors->currentFloor;
    used.insert(last);
    // With sixty draws it is very unlikely that a random choice leaves out one of the four floors,
    // which the last check counts.
    for (int i = 0; i < 60; ++i) {
        NextCrossing();
        const int now = floors->currentFloor;
        ASSERT_NE(now, last) << "crossing " << i;
        used.insert(now);
        // All four covers are checked, so the floor just left must have been covered again as
        // well.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(floors->Floors[size_t(k)]->cover->ActiveSelf(), k != now) << "floor " << k;
        last = now;
    }
    EXPECT_EQ(used.size(), 4u);
}

TEST_F(LaneJumperTest, TheLabelOfTheCrossingsFloorShowsFiveTimesTheScore) {
    StartRun();
    const std::string labels[] = {"Canvas/UI/Floor1", "Canvas/UI/Floor2", "Canvas/UI/Floor3", "Canvas/UI/Floor4"};
    for (int score : {1, 2, 7}) {
        // The score is set before the crossing starts, because the label is written at that
        // moment. With a score of 7 the current floor's label reads "35" and the other three are
        // empty.
        gm->score = score;
        NextCrossing();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(TextOf(labels[k]), k == floors->currentFloor ? std::to_string(5 * score) : "") << score;
    }
}

TEST_F(LaneJumperTest, OnlyTheFiveEasyTrapsComeBelowScoreFiveThenAllOfThem) {
    StartRun();
    // The test needs traps beyond the first five, or the two halves below could not differ.
    ASSERT_GE(floors->Traps.size(), 8u);
    std::set<std::string> easy;
    // The easy traps are the first five entries of the list, so its order matters. Their paths are
    // kept because a spawned trap reports the path of its template.
    for (int i = 0; i < 5; ++i) easy.insert(floors->Traps[size_t(i)]->path);
    for (int score : {1, 2, 3, 4}) {
        gm->score = score;
        for (int i = 0; i < 25; ++i) {
            NextCrossing();
            ASSERT_TRUE(Current()->trap);
            EXPECT_TRUE(easy.count(Current()->trap->TemplateOrigin())) << Current()->trap->TemplateOrigin();
        }
    }
    gm->score = 5;
    std::set<std::string> seen;
    // Many draws, so that every trap in the list has come up at least once; the set holds each
    // path a single time.
    for (int i = 0; i < 200; ++i) {
        NextCrossing();
        seen.insert(Current()->trap->TemplateOrigin());
    }
    EXPECT_EQ(seen.size(), floors->Traps.size());
}

TEST_F(LaneJumperTest, TheTrapSitsInTheLanesMiddleAndTheRunnerAtOneEndRunningToTheOther) {
    StartRun();
    std::set<float> starts;
    for (int i = 0; i < 20; ++i) {
        NextCrossing();
        // The runner takes its place and speed on its first frame.
        Frames(1);
        auto f = Current();
        auto r = Runner();
        ASSERT_TRUE(r);
        EXPECT_EQ(f->trap->transform().Position(), f->transform().Position());
        const Vec3 p = r->transform().Position();
        // At speed 5 a frame of 1/60 s covers about 0.083 units, which the tolerance of 0.12
        // allows for.
        EXPECT_NEAR(std::abs(p.x), 4.7f, 0.12f);  // its first steps have run
        EXPECT_FLOAT_EQ(p.z, PlayerControllerBrastow::kStartZ);
        EXPECT_NEAR(p.y, GroundY(*f) + 0.3f, 0.1f);
        // The sign of the speed is the direction: a runner on the right gets a negative one and
        // runs left.
        EXPECT_FLOAT_EQ(r->speedRun, p.x > 0 ? -gm->speedPlayer : gm->speedPlayer);
        starts.insert(p.x > 0 ? 1.0f : -1.0f);
        // A runner's first steps head for the far end.
        const float x0 = p.x;
        // Six frames cover about half a unit, far too little to pass the middle, so the distance
        // from it must shrink.
        Frames(6);
        EXPECT_LT(std::abs(r->transform().Position().x), std::abs(x0));
    }
    EXPECT_EQ(starts.size(), 2u);
}

// Each full five points add 0.15 to the starting 5: a score of 20 gives 5 + 4 x 0.15 = 5.6, and 35
// gives 6.05. That is the limit, so 60 changes nothing.
TEST_F(LaneJumperTest, TheSpeedRisesEveryFivePointsUpToItsLimitAndNewRunnersTakeIt) {
    StartRun();
    struct Case {
        int score;
        float speed;
    };
    // The ramp needs one frame per raise; scores are reached in order.
    const Case cases[] = {{4, 5.0f}, {5, 5.15f}, {9, 5.15f}, {10, 5.3f}, {20, 5.6f}, {35, 6.05f}, {60, 6.05f}};
    for (const Case& c : cases) {
        gm->score = c.score;
        // Five frames are enough for the largest step below the limit, from 20 to 35, which takes
        // three raises.
        Frames(5);
        EXPECT_NEAR(gm->speedPlayer, c.speed, 1e-4f) << "score " << c.score;
    }
    // The speed is read from a runner created after the last raise.
    NextCrossing();
    Frames(1);
    EXPECT_NEAR(std::abs(Runner()->speedRun), 6.05f, 1e-4f);
}

TEST_F(LaneJumperTest, FewerThanFiveTrapsIsLoggedAndCrossingsDrawFromThoseThereAre) {
    Load();
    const auto all = floors->Traps;
    // A second controller built from the first one's floors, with two traps, then none.
    Ref<Object> o = Object::Create("ShortController");
    // Kept inactive until both lists are filled, so that the controller starts up with the two
    // traps and logs their number instead of finding empty lists.
    o->SetActive(false);
    auto short2 = o->AddComponent<FloorController>();
    short2->Floors = floors->Floors;
    short2->Traps = {all[5], all[6]};
    o->SetActive(true);
    EXPECT_TRUE(Logged("2 trap templates, fewer than the 5 easy ones"));
    Frames(1);
    // A crossing draws from its floor's own list, and these floors still carry the full one from
    // the first controller.
    for (auto& f : short2->Floors) f->traps = short2->Traps;
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        short2->CreateTrap();
        auto f = short2->Floors[size_t(short2->currentFloor)];
        ASSERT_TRUE(f->trap);
        seen.insert(f->trap->TemplateOrigin());
        // CreateTrap is called directly here, without the fixture's NextCrossing, so the runner
        // and the trap of each round have to be removed by hand before the next.
        if (auto r = Runner()) DestroyImmediate(Ref<Object>(&r->object()));
        DestroyImmediate(f->trap);
    }
    EXPECT_EQ(seen, (std::set<std::string>{all[5]->path, all[6]->path}));

    // With no trap at all a crossing still sends its runner, on a clear lane.
    OnlyTrap(nullptr);
    // OnlyTrap works on the first controller's floors, but both controllers hold the same floor
    // objects, so this one has no traps left either.
    short2->CreateTrap();
    EXPECT_FALSE(short2->Floors[size_t(short2->currentFloor)]->trap);
    EXPECT_TRUE(Runner());
}

}  // namespace
}  // namespace lanejumpertest
