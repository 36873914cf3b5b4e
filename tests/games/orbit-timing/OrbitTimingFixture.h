// The fixture of the orbit tap's suites: the game's real scene on the app's data, with
// helpers that start a run and press when the orbiting dot is over the target (a
// perfect catch, an ordinary one, or a press over nothing).
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "games/orbit-timing/Dots.h"
#include "games/orbit-timing/GameManager.h"
#include "games/orbit-timing/MenuManager.h"
#include "games/orbit-timing/OrbitTimingTypes.h"
#include "tests/support/GameFixture.h"

namespace orbittimingtest {

using namespace engine;
using namespace orbit_timing;

class OrbitTimingTest : public gametest::GameTest {
protected:
    OrbitTimingTest() : GameTest(orbit_timing::kGame) {}
    void SetUp() override {
        GameTest::SetUp();
        GlobalValue::isRestart = false;
    }
    void TearDown() override {
        GlobalValue::isRestart = false;
        GameTest::TearDown();
    }

    static constexpr const char* kPlay = "Canvas/Startmenu/Play";
    static constexpr const char* kSound = "Canvas/Startmenu/Buttons/Sound";
    static constexpr const char* kSoundLabel = "Canvas/Startmenu/Buttons/Sound/Label";
    static constexpr const char* kRate = "Canvas/Startmenu/Buttons/Rate";
    static constexpr const char* kBack = "Canvas/Startmenu/Buttons/Back";
    static constexpr const char* kPause = "Canvas/GUI/Pause";
    static constexpr const char* kResume = "Canvas/Pausemenu/Resume";
    static constexpr const char* kCounter = "Canvas/GUI/Counter";
    static constexpr const char* kRestart = "Canvas/Gameover/Card/Restart";
    static constexpr const char* kHome = "Canvas/Gameover/Card/HomeHolder/Home";
    static constexpr const char* kSocial = "Canvas/Gameover/Card/SocialHolder/Social";
    static constexpr const char* kBest = "Canvas/Gameover/Card/Best";

    // The scene and its first frame.
    void Load() {
        LoadScene("OrbitTiming");
        Bind();
    }
    void Bind() {
        gm = GameManager::Instance;
        dots = FindObjectOfType<Dots>();
        spawner = DotSpawner::Instance;
        ASSERT_TRUE(gm);
        ASSERT_TRUE(dots);
        ASSERT_TRUE(spawner);
    }
    // From the start panel's play button into play.
    void StartRun() {
        Load();
        Click(kPlay);
        ASSERT_EQ(gm->State, GameManager::GameState::Playing);
    }

    static Vec2 Flat(const Vec3& p) { return {p.x, p.y}; }
    Vec2 PivotAt() const { return Flat(dots->rotateAroundThis->transform().Position()); }
    Vec2 OrbitingAt() const { return Flat(dots->Orbiting()->transform().Position()); }
    Vec2 TargetAt() const { return Flat(spawner->CurrentDot->transform().Position()); }
    // The distance the press of the next frame is tested at.
    float NextDistance() const { return Distance(1); }

    // Frames until the next frame brings the orbiting dot to a distance from the target's
    // centre that `wanted` accepts, then a press (space) in that frame. False when the dot
    // came round without it.
    bool PressWhen(const std::function<bool(float)>& wanted) {
        for (int i = 0; i < 600; ++i) {
            if (wanted(NextDistance())) {
                Key(engine::Key::Space);
                return true;
            }
            Frames(1);
        }
        return false;
    }
    // The frame of the closest approach: a perfect catch.
    bool CatchPerfect() {
        for (int k = 1; k < 600; ++k) {
            const float d = Distance(k);
            if (d < 0.5f && d <= Distance(k - 1) && d <= Distance(k + 1)) {
                Frames(k - 1);
                Key(engine::Key::Space);
                return true;
            }
        }
        return false;
    }
    // Over the target but off its centre.
    bool CatchOrdinary() {
        return PressWhen([&](float d) { return d > 2.5f * dots->PerfectDistance && d < 0.45f; });
    }
    // The orbiting dot's distance from the target after `frames` more frames of turning.
    float Distance(int frames) const {
        const float deg = frames * dots->SpeedFor(gm->Point, dots->speed) / 60;  // the fixture runs frames of 1/60 s
        const float a = deg * 3.14159265f / 180;
        const Vec2 p = PivotAt(), o = OrbitingAt() - p;
        const Vec2 at = p + Vec2(o.x * std::cos(a) - o.y * std::sin(a), o.x * std::sin(a) + o.y * std::cos(a));
        return glm::length(at - TargetAt());
    }

    static int GamePoint() { return Prefs::GetInt("GamePoint", 0); }

    Ref<GameManager> gm;
    Ref<Dots> dots;
    Ref<DotSpawner> spawner;
};

}  // namespace orbittimingtest
