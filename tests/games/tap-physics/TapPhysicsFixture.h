// The fixture of the tap-physics suites: the game's scenes on the app's real data, the
// camera and the level objects by path, taps on an object's screen centre, and the two
// ends of a level (the finish that counts and the missed one).
#pragma once

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Automation.h"
#include "engine/physics3d/Body3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "games/tap-physics/LevelObjects.h"
#include "games/tap-physics/LevelRun.h"
#include "games/tap-physics/Lessons.h"
#include "games/tap-physics/TapPhysicsTypes.h"
#include "tests/support/GameFixture.h"

namespace tapphysicstest {

using namespace engine;
using namespace tap_physics;

class TapPhysicsTest : public gametest::GameTest {
protected:
    TapPhysicsTest() : GameTest(tap_physics::kGame) {}

    template <class T>
    static Ref<T> Get(const std::string& path) {
        auto o = Find(path);
        return o ? o->GetComponent<T>() : Ref<T>();
    }
    static Ref<Object> Cam() { return Find("Main Camera"); }
    static float CamZ() { return Cam()->transform().Position().z; }
    static Vec3 Pos(const std::string& path) { return Find(path)->transform().Position(); }
    static Ref<Finish> Won() { return Get<Finish>("Finish"); }
    static Ref<Finish> Missed() { return Get<Finish>("Missed"); }

    // A tap on the screen point under an object's centre (through the main camera).
    void TapObject(const std::string& path) {
        auto o = Find(path);
        ASSERT_TRUE(o) << path;
        auto p = Automation::ScreenPointOf(*o);
        ASSERT_TRUE(p.has_value()) << path << " is off screen";
        TapPixels(*p);
    }
    // A tap at a world point's place on the screen.
    void TapWorld(const Vec3& world) {
        Vec3 s = Camera::Main()->WorldToScreenPoint(world);
        TapPixels({s.x, s.y});
    }

    // Frames until the camera has reached z (false after `seconds`).
    bool UntilCamZ(float z, double seconds = 30) {
        return Until([z] { return CamZ() >= z; }, seconds);
    }
    // Random taps anywhere below the pause button, `perSecond` on average, until the level
    // ends; true when it ended at the finish that counts.
    bool RandomTapsWin(unsigned seed, double perSecond = 5, double seconds = 45) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> x(0.02f, 0.98f), y(0.16f, 0.98f), u(0, 1);
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (Won()->process != 0 || Missed()->process != 0) break;
            if (u(rng) < perSecond / 60) {
                float tx = x(rng), ty = y(rng);
                Tap(tx, ty);
            } else {
                Frames(1);
            }
        }
        return Won()->process != 0;
    }

    // ---- the plans that win the levels ----

    // Taps a ball on a slider as it comes within `window` of x = `aimX`, moving the way
    // `direction` says (+1 right, -1 left, 0 either), once the camera is past `fromZ`.
    bool TapSliderAt(const std::string& ball, float aimX, float window, int direction, float fromZ,
                     double seconds = 20) {
        float last = Pos(ball).x;
        bool ok = Until([&] {
            float x = Pos(ball).x;
            float v = x - last;
            last = x;
            return CamZ() >= fromZ && std::fabs(x - aimX) < window && (direction == 0 || v * float(direction) > 0);
        }, seconds);
        if (ok) TapObject(ball);
        return ok;
    }
    // Pumps the wrecking ball: a tap each time it swings out past the middle, until `done`.
    bool PumpSwing(const std::string& ball, float anchorZ, const std::function<bool()>& done, double seconds = 20) {
        float last = Pos(ball).z;
        int cool = 0;
        TapObject(ball);  // the first push from rest
        return Until([&] {
            if (done()) return true;
            float z = Pos(ball).z;
            float v = z - last, local = z - anchorZ;
            last = z;
            if (--cool <= 0 && std::fabs(local) < 0.35f && local * v > 0) {
                TapObject(ball);
                cool = 30;
            }
            return false;
        }, seconds);
    }

    // A level ends at one finish or the other.
    bool UntilEnd(double seconds = 40) {
        return Until([] { return Won()->process != 0 || Missed()->process != 0; }, seconds);
    }
};

}  // namespace tapphysicstest
