// The runner in the real scene: its step and look-ahead, flips and landings with the
// click's climbing pitch, and its end.
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/games/flip-runner/FlipRunnerFixture.h"

namespace fliprunnertest {
namespace {

class Runner : public FlipRunnerTest {
protected:
    int Ahead(int units) const { return int(std::lround(RunnerAt().x)) + units; }
    float Pitch() const { return player->audiosource->Pitch(); }
};

// At 60 frames a second the runner moves a quarter unit a frame and looks 0.375 ahead: a
// step of the floor into its path ends the run once its side is that close, and a lower
// ceiling over the runner does not.
TEST_F(Runner, ARaisedFloorAheadEndsTheRunWithinTheLookAhead) {
    Running();
    FlatFrames(10);
    EXPECT_FLOAT_EQ(RunnerAt().y, -2.5f);
    const int k = Ahead(6);
    Set(At(k - 3), 27, -28);  // a ceiling one lower, over the runner's head
    Set(At(k), 28, -27);      // a floor one higher, in front of its face
    float before = RunnerAt().x;
    while (true) {
        before = RunnerAt().x;
        Frames(1);
        if (gm->IsGameOver()) break;
        ASSERT_NEAR(RunnerAt().x - before, 0.25f, 1e-4f);
        ASSERT_LT(RunnerAt().x, float(k));
    }
    const float gap = (float(k) - 0.51f) - before;  // from where the last ray was cast
    EXPECT_LE(gap, 0.375f + 1e-3f);
    EXPECT_GT(gap, 0.125f - 1e-3f) << "the frame before, the side was beyond the look-ahead";
    const Vec3 end = RunnerAt();
    Frames(10);
    EXPECT_EQ(RunnerAt(), end) << "the runner steps no more";
}

// A press while resting starts the travel to the other side at once; the runner rests
// half a unit from the surface it meets. Every landing but the run's first clicks, each
// 0.2 higher in pitch than the last until a press sets it back to 1; with the sound
// switch off nothing plays, and the pitch climbs all the same.
TEST_F(Runner, FlipsLandHalfAUnitFromTheSurfaceAndEachLandingClicksHigher) {
    for (int audio : {0, 1}) {
        SCOPED_TRACE(audio);
        Prefs::SetInt("GameAudio", audio);
        const int base = Sounds("Impact");
        Running();
        FlatFrames(5);
        const int clicks = audio == 0 ? 1 : 0;
        EXPECT_FALSE(player->firstSound) << "the entry's landing was the first";
        EXPECT_EQ(Sounds("Impact"), base);
        EXPECT_FLOAT_EQ(Pitch(), 1.2f);

        const float y = RunnerAt().y;
        Press();
        EXPECT_FALSE(gm->gravityUp);
        EXPECT_NEAR(RunnerAt().y, y + 2, 1e-3f) << "one unit a frame, from the press's frame";
        FlatFrames(5);
        EXPECT_FLOAT_EQ(RunnerAt().y, 2.5f);
        EXPECT_EQ(Sounds("Impact"), base + clicks);
        EXPECT_FLOAT_EQ(Pitch(), 1.2f) << "the press set it to 1; the landing raised it";

        // A higher stretch of ceiling: the runner rises to it and lands again, no press.
        const int k = Ahead(4);
        for (int i = 0; i < 8; ++i) Set(At(k + i), 30, -28);
        ASSERT_TRUE(Until([&] { return RunnerAt().x > float(k) + 2; }, 1));
        EXPECT_FLOAT_EQ(RunnerAt().y, 4.5f);
        EXPECT_EQ(Sounds("Impact"), base + 2 * clicks);
        EXPECT_FLOAT_EQ(Pitch(), 1.4f);
        Press();
        EXPECT_FLOAT_EQ(Pitch(), 1.0f);
        Prefs::DeleteAll();
    }
}

TEST_F(Runner, TheEndHidesTheCubeAndBurstsItsParticles) {
    Running();
    FlatFrames(5);
    Set(At(Ahead(3)), 28, -27);
    ASSERT_TRUE(Until([&] { return gm->IsGameOver(); }, 1));
    EXPECT_FALSE(player->object().GetComponent<MeshRenderer>()->Enabled());
    EXPECT_FALSE(player->particleInGame->ActiveSelf());
    ASSERT_TRUE(player->particleGameOver->ActiveSelf());
    EXPECT_EQ(player->particleGameOver->GetComponent<ParticleSystem>()->ParticleCount(), 50);
    EXPECT_EQ(RoutineCount(player.Get()), 0u);
}

}  // namespace
}  // namespace fliprunnertest
