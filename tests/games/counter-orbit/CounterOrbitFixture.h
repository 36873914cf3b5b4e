// The fixture of the counter orbit's suites: the scene "Kernwick" on the app's real data,
// a run started from the panel's play button, the dots' hops by arrow key, and obstacles
// placed by hand on chosen slots.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/counter-orbit/CanvasTuto.h"
#include "games/counter-orbit/Circle.h"
#include "games/counter-orbit/CounterOrbitTypes.h"
#include "games/counter-orbit/Effects.h"
#include "games/counter-orbit/GameManager.h"
#include "games/counter-orbit/InputTouch.h"
#include "games/counter-orbit/ObstacleLogic.h"
#include "games/counter-orbit/PlayerX.h"
#include "games/counter-orbit/Util.h"
#include "hub/GameData.h"
#include "shared/UIController.h"
#include "tests/support/GameFixture.h"

namespace counterorbittest {

using namespace engine;
using namespace Torvanel::Kernwick;

class CounterOrbitTest : public gametest::GameTest {
protected:
    CounterOrbitTest() : GameTest(Torvanel::Kernwick::kGame) {}
    void TearDown() override {
        GameTest::TearDown();
        // Tests listen to the game's static events with lambdas; nothing outlives a test.
        InputTouch::OnTouchedDown.Clear();
        InputTouch::OnTouchedUp.Clear();
    }

    // The scene and its first frame (the intro starts).
    void Load() {
        LoadScene("Kernwick");
        gm = FindObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        a = gm->playerA;
        b = gm->playerB;
        ASSERT_TRUE(a && b);
    }
    // The panel's play button; the run's start (DOStart).
    void Play() {
        Seconds(1.3);  // the menu has come in
        Click("ScorePanel/Menu/PlayHolder/Play");
        ASSERT_GT(gm->radiusBorder, 0) << "the play button starts the run";
    }
    // With the stored best `best` (above 4: the waves, else the tutorial), from the scene's
    // load to the moment the dots orbit and take taps, 0.3 s after the start.
    void StartRun(int best) {
        Prefs::SetInt(Util::BEST_SCORE, best);
        Load();
        Play();
        Frames(18);
        ASSERT_EQ(Camera::Main()->orthographicSize, 5) << "the camera has popped in";
    }
    // A run without waves or tutorial, the obstacles being the test's own, half a second
    // on: the dots have moved apart from the point where they start together.
    void StartEmptyRun() {
        StartRun(9);
        for (auto& o : Obstacles()) DestroyImmediate(Ref<Object>(&o->object()));
        Seconds(0.5);
    }
    // Between the cases of a table: no scene, no recorded events, an empty store.
    void Fresh() {
        App::Get().Reset();
        ClearRecordedEvents();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        Prefs::DeleteAll();
    }

    void HopA() { Key(engine::Key::Left); }
    void HopB() { Key(engine::Key::Right); }

    static Vec3 SpriteOf(const Ref<PlayerX>& p) { return p->sr->transform().Position(); }
    static float AngleOf(const Vec3& p) { return std::atan2(p.y, p.x) * kRad2Deg; }
    // Degrees from a to b, counter-clockwise, in [0, 360).
    static float Turn(float a, float b) { return std::fmod(b - a + 720.0f, 360.0f); }
    // The sprite's distance from the line's middle: below 0 inside, above 0 outside.
    float Side(const Ref<PlayerX>& p) const { return glm::length(Vec2(SpriteOf(p))) - gm->radiusBorder; }

    // The obstacles on the ring (those fading out after a catch included).
    static std::vector<Ref<ObstacleLogic>> Obstacles() {
        std::vector<Ref<ObstacleLogic>> out;
        for (auto& o : FindObjectsOfType<ObstacleLogic>())
            if (!o->object().BeingDestroyed()) out.push_back(o);
        return out;
    }
    // An obstacle of the manager's placed on a slot, done sliding in.
    Ref<ObstacleLogic> Place(KqTYPE type, bool inside, int angle) {
        auto o = gm->SpawnObstacle(type, inside, angle);
        Tweens::Kill(o->obstacleSprite);
        o->obstacleSprite->transform().SetLocalPosition(o->defaultPosition);
        return o;
    }
    static int Scale(const Ref<Object>& o) { return int(std::lround(o->transform().LocalScale().x * 100)); }
    static std::string Text(const char* path) { return TextOf(path); }

    Ref<GameManager> gm;
    Ref<PlayerX> a, b;
};

}  // namespace counterorbittest
