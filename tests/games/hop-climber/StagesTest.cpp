// The obstacle stages and the camera: the layout, obstacles leaving below the screen,
// the camera that only rises, the shake after the end.
#include <cmath>

#include "tests/games/hop-climber/HopClimberFixture.h"

namespace hopclimbertest {
namespace {

TEST_F(HopClimberTest, TwoStagesStandAtTheStartAndEachTakesItsRangeAndStep) {
    LoadGame();
    // The scene's own: L = 6, S = 3.
    auto list = Obstacles();
    ASSERT_EQ(list.size(), 6u);
    const float heights[] = {6, 7.5f, 10.5f, 12, 13.5f, 16.5f};
    for (size_t i = 0; i < list.size(); ++i) {
        const Vec3 p = list[i]->transform().Position();
        EXPECT_FLOAT_EQ(p.y, heights[i]);
        EXPECT_EQ(IsLong(list[i]), i % 3 == 0);
        EXPECT_LE(std::abs(p.x), IsLong(list[i]) ? spawner->rangeXPositionOfLongObstacle
                                                  : spawner->rangeXPositionOfShortObstacle);
        EXPECT_TRUE(list[i]->object().CompareTag("Obstacle"));
    }

    // L = 4 and S = 2 with ranges of 0: long, short, short at 4, 5, 7, then 8, 9, 11, all at x = 0.
    ClearObstacles();
    spawner->distanceYPositionOfLongObstacle = 4;
    spawner->distanceYPositionOfShortObstacle = 2;
    spawner->rangeXPositionOfLongObstacle = 0;
    spawner->rangeXPositionOfShortObstacle = 0;
    spawner->EngineStart();
    list = Obstacles();
    ASSERT_EQ(list.size(), 6u);
    const float small[] = {4, 5, 7, 8, 9, 11};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_FLOAT_EQ(list[i]->transform().Position().y, small[i]);
        EXPECT_EQ(list[i]->transform().Position().x, 0);
        EXPECT_EQ(IsLong(list[i]), i % 3 == 0);
    }
}

TEST_F(HopClimberTest, EveryStageLeavesAWayThrough) {
    // Over many seeds' worth of stages the wider gap beside a long bar takes the brick.
    LoadGame();
    const float half = 5.4f, bar = 6.6f / 2, brickHalf = 0.4f;
    for (int i = 0; i < 200; ++i) spawner->SpawnStage();
    for (auto& o : Obstacles()) {
        if (!IsLong(o)) continue;
        const float c = o->transform().Position().x;
        const float gap = std::max(half - (c + bar), (c - bar) + half);
        EXPECT_GT(gap, 2 * brickHalf + 1);
    }
}

TEST_F(HopClimberTest, ObstaclesBelowTheScreenRemoveThemselves) {
    LoadGame();
    // The camera follows the brick up: its bottom edge just under the obstacle at 12.
    const float halfHeight = Camera::Main()->orthographicSize;
    Place(0, 11.9f + halfHeight);
    Frames(2);
    auto list = Obstacles();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0]->transform().Position().y, 12);
}

TEST_F(HopClimberTest, TheCameraRisesWithTheBrickAndNeverComesDown) {
    StartRun();
    EXPECT_FLOAT_EQ(CameraY(), 0) << "the brick starts below the camera, which waits for it";
    float highest = 0, camera = CameraY();
    for (int i = 0; i < 12; ++i) {
        Key(i % 2 ? engine::Key::Left : engine::Key::Right);
        Frames(6);
        highest = std::max(highest, brick->transform().Position().y);
        EXPECT_GE(CameraY(), camera);
        camera = CameraY();
    }
    EXPECT_GT(highest, 3);
    EXPECT_NEAR(CameraY(), highest, 0.5f);
    // No more hops: it falls out at the bottom and the camera stays.
    while (gc->currentState == GameStates::INGAME) {
        Frames(1);
        EXPECT_GE(CameraY(), camera - 1e-4f);
    }
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 0);
}

TEST_F(HopClimberTest, TheCameraShakesAfterTheEndAndThenStops) {
    StartRun();
    auto shake = Camera()->GetComponent<CameraShake>();
    ASSERT_TRUE(shake);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(shake->shakeTime, 0.35f) << "no shake while the run goes on";
    const Vec3 before = Camera()->transform().Position();
    brick->Dead();
    Frames(2);
    EXPECT_NE(Camera()->transform().Position(), before);
    EXPECT_FLOAT_EQ(Camera()->transform().Position().z, -10);
    Seconds(0.5);
    EXPECT_FALSE(shake->Enabled());
    EXPECT_EQ(shake->shakeTime, 0);
    const Vec3 still = Camera()->transform().Position();
    Seconds(0.3);
    EXPECT_EQ(Camera()->transform().Position(), still);
}

TEST_F(HopClimberTest, AShakeTimeOfZeroStopsAtTheFirstFrameWithoutMovingTheCamera) {
    StartRun();
    auto shake = Camera()->GetComponent<CameraShake>();
    shake->shakeTime = 0;
    Frames(1);
    const Vec3 before = Camera()->transform().Position();
    gc->GameOver();
    Frames(1);
    EXPECT_FALSE(shake->Enabled());
    EXPECT_EQ(Camera()->transform().Position(), before);
}

}  // namespace
}  // namespace hopclimbertest
