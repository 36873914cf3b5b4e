/*
 * Prints measurements of the levels for tuning them, rather than judging them: taps are made at
 * swept, fixed or random moments, and positions, bursts and results go to standard output. Many
 * settings come from environment variables with defaults, so a sweep can be changed without
 * rebuilding. The sweeps reload the level for each try, which gives every try the same start, and
 * they name moments in frames at 60 a second. The one assertion guards a setup step, so a poor
 * result does not fail a run.
 */
#include <cstdio>
#include "tests/games/tap-physics/TapPhysicsFixture.h"

namespace tapphysicstest {
namespace {

// Counts wins and blue bursts over n random runs. The generator gets 1000 + s while the printed
// seed is s, so the row "seed 3" is run 1003; this keeps clear of the seeds 1 to 5 used by the
// random test of the plans.
TEST_F(TapPhysicsTest, ProbeRandom) {
    const char* level = getenv("PROBE_LEVEL") ? getenv("PROBE_LEVEL") : "Assemble1";
    int n = getenv("PROBE_N") ? atoi(getenv("PROBE_N")) : 20;
    int wins = 0, blue = 0;
    for (int s = 0; s < n; ++s) {
        LoadScene(level);
        bool w = RandomTapsWin(1000 + s);
        wins += w;
        blue += Active("Level/BlueBurst");
        printf("seed %d win=%d blue=%d camz=%.1f\n", s, w, Active("Level/BlueBurst"), CamZ());
    }
    printf("%s: wins %d/%d, blue %d\n", level, wins, n, blue);
}

// Finds the span of frames in which a tap on the ball leads to the burst. The defaults try frames
// 300, 306 and so on up to 300 + 23 * 6 = 438.
TEST_F(TapPhysicsTest, ProbeWindow) {
    const char* level = getenv("PROBE_LEVEL") ? getenv("PROBE_LEVEL") : "Assemble1";
    const char* ball = getenv("PROBE_BALL") ? getenv("PROBE_BALL") : "Level/BallA";
    const char* burst = getenv("PROBE_BURST") ? getenv("PROBE_BURST") : "Level/BlueBurst";
    int start = getenv("PROBE_START") ? atoi(getenv("PROBE_START")) : 300;
    int step = getenv("PROBE_STEP") ? atoi(getenv("PROBE_STEP")) : 6;
    int count = getenv("PROBE_COUNT") ? atoi(getenv("PROBE_COUNT")) : 24;
    const char* pre = getenv("PROBE_PRE");  // object tapped first (at frame PROBE_PRE_AT)
    int preAt = getenv("PROBE_PRE_AT") ? atoi(getenv("PROBE_PRE_AT")) : 60;
    int hits = 0;
    for (int k = 0; k < count; ++k) {
        LoadScene(level);
        int f = 0;
        // f holds the frames already spent, the tap itself counting as two. With the defaults that
        // is 62, leaving 300 - 62 = 238 for the first try; PROBE_START must not be lower than this
        // sum.
        if (pre) { Frames(preAt); f = preAt; TapObject(pre); f += 2; }
        Frames(start + k * step - f);
        Vec3 p = Pos(ball);
        TapObject(ball);
        // Four seconds for the ball to arrive. The printed camz is read after them, whereas the
        // ball's position is the one just before the tap.
        Frames(240);
        bool hit = Active(burst);
        hits += hit;
        printf("frame %d camz=%.1f ball=(%.2f,%.2f,%.2f) hit=%d\n", start + k * step, CamZ(), p.x, p.y, p.z, hit);
    }
    printf("hits %d/%d\n", hits, count);
}

}  // namespace
}  // namespace tapphysicstest
namespace tapphysicstest {
TEST_F(TapPhysicsTest, ProbeSpeed) {
    LoadScene("Assemble1");
    for (int i = 0; i < 6; ++i) { printf("frame %d camz=%.2f dbl=%.3f cof=%.3f\n", i*60, CamZ(), Get<CamAnim>("Main Camera")->DoubleSpeed, Get<CamAnim>("Main Camera")->Cof); Frames(60); }
    // The same readings again after a reload: a difference between the two series would mean that
    // something carried over from the first run.
    LoadScene("Assemble1");
    for (int i = 0; i < 6; ++i) { printf("B frame %d camz=%.2f\n", i*60, CamZ()); Frames(60); }
}
}
namespace tapphysicstest {
TEST_F(TapPhysicsTest, ProbeRope) {
    LoadScene("Assemble2");
    int taps = 0;
    float lastZ = Pos("Level/Rope/Ball").z;
    int cool = 0;
    int startF = getenv("PROBE_START") ? atoi(getenv("PROBE_START")) : 200;
    for (int f = 0; f < 60 * 14; ++f) {
        Vec3 p = Pos("Level/Rope/Ball");
        // Distance moved since the last pass of the loop, not a speed per second; just after a tap
        // it covers the tap's own frames.
        float v = p.z - lastZ;
        lastZ = p.z;
        float local = p.z - 26;
        // Taps only near the middle of the swing and while the ball moves away from it: local 0.1
        // with v 0.02 qualifies, local -0.1 with v 0.02 is still coming in and waits. A ball at
        // rest never meets that rule, so the first tap is also allowed when v is almost zero.
        if (f > startF && cool <= 0 && taps < 8 && !Active("Level/BlueBurst") && std::fabs(local) < 0.35f && ((local >= 0 && v > 0) || (local < 0 && v < 0) || (std::fabs(v) < 1e-4f && taps == 0))) {
            TapObject("Level/Rope/Ball"); ++taps; cool = 30;
            printf("tap %d f=%d camz=%.1f ball=(%.2f %.2f %.2f) v=%.3f\n", taps, f, CamZ(), p.x, p.y, p.z, v);
            // The tap has run its own frames, so the pass ends without another one. The 30 passes
            // of cool then keep one swing through the middle from being tapped twice.
            continue;
        }
        --cool;
        if (f % 20 == 0) printf("f=%d camz=%.1f ball=(%.2f %.2f %.2f) blue=%d\n", f, CamZ(), p.x, p.y, p.z, Active("Level/BlueBurst"));
        Frames(1);
    }
    printf("link0 %.2f %.2f %.2f errors %d\n", Pos("Level/Rope/Link0").x, Pos("Level/Rope/Link0").y, Pos("Level/Rope/Link0").z, Errors());
}
}
namespace tapphysicstest {
TEST_F(TapPhysicsTest, ProbeTimeline) {
    const char* level = getenv("PROBE_LEVEL") ? getenv("PROBE_LEVEL") : "Assemble2";
    const char* obj = getenv("PROBE_OBJ") ? getenv("PROBE_OBJ") : "Level/Drifter";
    LoadScene(level);
    // Nothing is tapped here: 61 rows, half a second apart, show the level running by itself from
    // 0 to 30 s.
    for (int i = 0; i <= 60; ++i) { Vec3 p = Pos(obj); printf("t=%.1f camz=%.1f obj=(%.2f %.2f %.2f) won=%d missed=%d\n", i*0.5, CamZ(), p.x, p.y, p.z, Won()->process, Missed()->process); Frames(30); }
}
}
namespace tapphysicstest {
TEST_F(TapPhysicsTest, ProbeDrift) {
    int start = getenv("PROBE_START") ? atoi(getenv("PROBE_START")) : 1260;
    int step = getenv("PROBE_STEP") ? atoi(getenv("PROBE_STEP")) : 6;
    int count = getenv("PROBE_COUNT") ? atoi(getenv("PROBE_COUNT")) : 20;
    int hits = 0, wins = 0;
    for (int k = 0; k < count; ++k) {
        LoadScene("Assemble2");
        Frames(120);
        // The drifter is tried only once the swing has brought the blue burst; if it does not, the
        // whole sweep ends here.
        ASSERT_TRUE(PumpSwing("Level/Rope/Ball", 26, [] { return Active("Level/BlueBurst"); }));
        int now = int(Time::FrameCount());
        (void)now;
        // The pumping has no fixed length, so the moment is taken from level time instead of
        // counted frames: 1260 means 21 s after the start.
        Until([&] { return Time::TimeSinceLevelLoad() * 60 >= start + k * step; }, 40);
        Vec3 p = Pos("Level/Drifter");
        TapObject("Level/Drifter");
        bool end = UntilEnd();
        // Gold bursts and wins are counted apart, so a tap that breaks the gold without winning
        // can be told from a plain miss.
        hits += Active("Level/GoldBurst");
        wins += Won()->process != 0;
        printf("frame %d camz=%.1f drifter=(%.2f,%.2f,%.2f) gold=%d won=%d end=%d\n", start + k * step, CamZ(), p.x, p.y, p.z, Active("Level/GoldBurst"), Won()->process != 0, end);
    }
    printf("hits %d wins %d / %d\n", hits, wins, count);
}
}
namespace tapphysicstest {
// Follows the ramp ball, barrier and block for 600 passes. A LEVER_AT or BLOCK_AT of 600 or more
// leaves that tap out, which shows what the other does alone.
TEST_F(TapPhysicsTest, ProbeRamp) {
    LoadScene("Assemble3");
    int leverAt = getenv("LEVER_AT") ? atoi(getenv("LEVER_AT")) : 120;
    int blockAt = getenv("BLOCK_AT") ? atoi(getenv("BLOCK_AT")) : 210;
    for (int f = 0; f < 600; ++f) {
        if (f == leverAt) TapObject("Level/Lever");
        // The pick is printed before the tap to show which object lies under that screen point, as
        // something in front could take the tap instead.
        if (f == blockAt) { auto sp = Automation::ScreenPointOf(*Find("Level/Block")); auto o = ColliderPointer::Pick(*sp); printf("pick: %s\n", o ? o->Name().c_str() : "none"); TapObject("Level/Block"); }
        if (f % 20 == 0) { Vec3 p = Pos("Level/RampBall"); Vec3 b = Pos("Level/Barrier"); Vec3 k = Pos("Level/Block"); printf("f=%d camz=%.1f ball=(%.2f %.2f %.2f) barrier.y=%.2f block=(%.2f %.2f %.2f) blue=%d\n", f, CamZ(), p.x, p.y, p.z, b.y, k.x, k.y, k.z, Active("Level/BlueBurst")); }
        Frames(1);
    }
}
}
namespace tapphysicstest {
TEST_F(TapPhysicsTest, ProbeCannon) {
    int start = getenv("PROBE_START") ? atoi(getenv("PROBE_START")) : 900;
    int step = getenv("PROBE_STEP") ? atoi(getenv("PROBE_STEP")) : 6;
    int count = getenv("PROBE_COUNT") ? atoi(getenv("PROBE_COUNT")) : 24;
    int hits = 0;
    for (int k = 0; k < count; ++k) {
        LoadScene("Assemble3");
        // With two frames for the lever's tap the block is tapped at 120 + 2 + 88 = 210, the
        // default moment in ProbeRamp.
        Frames(120); TapObject("Level/Lever"); Frames(88); TapObject("Level/Block");
        Until([&] { return Time::TimeSinceLevelLoad() * 60 >= start + k * step; }, 40);
        // Camera and gold crystal are read before the shot, because both can move on while the run
        // plays to its end.
        float cz = CamZ();
        Vec3 g = Pos("Level/GoldSlider/GoldCrystal");
        TapObject("Level/CannonBall");
        UntilEnd();
        hits += Won()->process != 0;
        printf("frame %d camz=%.1f gold.x=%.2f blue=%d won=%d\n", start + k * step, cz, g.x, Active("Level/BlueBurst"), Won()->process != 0);
    }
    printf("hits %d/%d\n", hits, count);
}
}
#include "engine/physics3d/Physics3D.h"
namespace tapphysicstest {
TEST_F(TapPhysicsTest, ProbeNoTap) {
    LoadScene("Assemble1", 30);
    Click("Canvas/Pause");
    // Waits for the pause to stop time fully, so the pick below is made with the level at rest.
    Until([] { return Time::TimeScale() == 0; }, 2);
    Frames(10);
    printf("notap active %d\n", Active("Main Camera/ColliderNoTap"));
    auto sp = Automation::ScreenPointOf(*Find("Level/BallA"));
    auto o = ColliderPointer::Pick(*sp);
    printf("pick: %s\n", o ? o->Name().c_str() : "none");
    Ray ray = Camera::Main()->ScreenPointToRay(*sp);
    printf("ray origin %.3f %.3f %.3f dir %.3f %.3f %.3f\n", ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z);
    // Lists what the ray through the ball's screen point meets within 100 units, with distances,
    // so the picked object can be compared with the others along the way.
    for (auto& h : Physics3D::RaycastAll(ray.origin, ray.direction, 100)) printf(" hit %s at %.3f\n", h.collider ? h.collider->object().Name().c_str() : "?", h.distance);
    Vec3 p = Pos("Main Camera/ColliderNoTap"); printf("notap at %.3f %.3f %.3f\n", p.x, p.y, p.z);
}
}
namespace tapphysicstest {
TEST_F(TapPhysicsTest, ProbeSeed) {
    const char* level = getenv("PROBE_LEVEL") ? getenv("PROBE_LEVEL") : "Assemble2";
    unsigned seed = getenv("PROBE_SEED") ? atoi(getenv("PROBE_SEED")) : 4;
    LoadScene(level);
    // The same seed gives the same draws, so a run of interest can be played again with its taps
    // logged.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(0.02f, 0.98f), y(0.16f, 0.98f), u(0, 1);
    bool blue = false, gold = false;
    for (int f = 0; f < 45 * 60; ++f) {
        if (Won()->process != 0 || Missed()->process != 0) break;
        // A chance of 5 / 60 per pass, about one in twelve. The draw is made on every pass, so
        // adding or removing one changes the rest of the run.
        if (u(rng) < 5.0 / 60) {
            // y is drawn before x in separate statements, which fixes the order; swapping them
            // would give the same seed other taps.
            float ty = y(rng); float tx = x(rng);
            auto o = ColliderPointer::Pick(ScreenPoint(tx, ty));
            // Hits on the floor, lane and rail are only left out of the log; the tap is still
            // made.
            if (o && o->Name() != "Floor" && o->Name() != "Lane" && o->Name() != "Rail") printf("t=%.2f tap %s camz=%.1f\n", Time::TimeSinceLevelLoad(), o->Name().c_str(), CamZ());
            Tap(tx, ty);
        } else Frames(1);
        // The flag keeps the burst to one line, with the time it was first seen.
        if (!blue && Active("Level/BlueBurst")) { blue = true; printf("t=%.2f BLUE\n", Time::TimeSinceLevelLoad()); }
        if (!gold && Active("Level/GoldBurst")) { gold = true; printf("t=%.2f GOLD\n", Time::TimeSinceLevelLoad()); }
    }
    printf("won=%d\n", Won()->process != 0);
}
}
