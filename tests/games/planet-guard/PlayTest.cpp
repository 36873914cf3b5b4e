// A run is a real test of steering: random presses lose the planet quickly, while a
// player who meets the next enemy to arrive keeps it for a long time and scores far more.
#include <cstdint>

#include "tests/games/planet-guard/PlanetGuardFixture.h"

namespace planetguardtest {
namespace {

class Play : public PlanetGuardTest {
protected:
    // Seconds until enemy `e` reaches the craft's orbit.
    float Arrival(const qv_EnemyController& e) const {
        const Vec3 p = e.transform().Position();
        const float d = glm::length(Vec2{p.x, p.y}) - 2.1f;
        return d / e.Speed;
    }
    static float Wrap(float a) {
        while (a > 180) a -= 360;
        while (a < -180) a += 360;
        return a;
    }
};

TEST_F(Play, RandomPressesLoseThePlanetQuicklyAndAPlayerWhoMeetsEachEnemyKeepsItLong) {
    uint32_t state = 4242;
    auto next = [&state] {  // a small generator of the test's own, the same every run
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    };
    Load();
    int randomTotal = 0;
    double randomTime = 0;
    const int runs = 5;
    for (int run = 0; run < runs; ++run) {
        Seconds(1.5);
        Click(run == 0 ? kPlay : kTryAgain);
        const double start = Time::RealTime();
        while (gm->isPlaying && Time::RealTime() - start < 120) {
            Press(0.3f + 0.4f * next(), 0.5f + 0.3f * next());
            Seconds(0.02 + 0.5 * double(next()));
            Release();
            Seconds(0.05 + 1.0 * double(next()));
        }
        randomTime += Time::RealTime() - start;
        randomTotal += std::stoi(TextOf(kLast));
    }

    // The steady player: heads for where the next enemy will cross the orbit, boosting
    // when it is far, and reverses when the way round the other side is shorter.
    Seconds(1.5);
    Click(kTryAgain);
    const double start = Time::RealTime();
    bool held = false;
    while (gm->isPlaying && Time::RealTime() - start < 90) {
        Ref<qv_EnemyController> next;
        for (const auto& e : Flying())
            if (Arrival(*e) > 0.05f && (!next || Arrival(*e) < Arrival(*next))) next = e;
        bool wantHold = false, wantTap = false;
        if (next) {
            const Vec3 p = next->transform().Position();
            const float target = glm::degrees(std::atan2(-p.x, p.y));
            const float diff = Wrap(target - CraftAngle());
            const bool goingLeft = !craft->rotateToRight;  // counter-clockwise
            if (std::abs(diff) > 6 && (diff > 0) != goingLeft) wantTap = true;
            wantHold = std::abs(diff) > 25;
        }
        if (wantTap) {  // a new touch reverses; holding it on boosts
            if (held) Release();
            Press(0.5f, 0.6f);
            held = true;
        } else if (held && !wantHold) {
            Release();
            held = false;
        } else {
            Frames(1);
        }
    }
    const double steadyTime = Time::RealTime() - start;
    const int steady = gm->isPlaying ? score->m_currentScore : std::stoi(TextOf(kLast));

    EXPECT_LT(randomTime / runs, 15);
    EXPECT_LT(double(randomTotal) / runs, 15);
    EXPECT_GT(steadyTime, 60) << "the steady player keeps the planet for a minute and more";
    EXPECT_GT(steady, 10 * randomTotal / runs);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace planetguardtest
