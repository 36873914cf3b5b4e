// Fixture of the turning-path tests: the engine headless on a 1080 x 1920 screen, the
// app's real data (the scene "GameOstrevane", the game's templates, textures and sounds,
// the framework's and the hub's), every framework and game static back to its start
// value, and the scene started, so the framework has built the game.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "framework/Framework.h"
#include "games/turning-path/GameController.h"
#include "games/turning-path/Shop.h"
#include "games/turning-path/TurningPathTypes.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "tests/support/GameFixture.h"

namespace turningpathtest {

using namespace engine;
using namespace Ostrevane;

class TurningPathTest : public gametest::GameTest {
protected:
    TurningPathTest() : GameTest(kGame, {&framework::kGame}) {}
    void SetUp() override {
        GameTest::SetUp();
        Reset();
    }
    void TearDown() override {
        GameTest::TearDown();
        Reset();
    }
    static void Reset() {
        framework::ResetFrameworkState();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        GameController::ResetStatics();
        Shop::ResetStatics();
    }

    // Loads a scene now and runs its first frame (the framework's start step runs in it).
    void Load(const std::string& scene = "GameOstrevane") { LoadScene(scene); }
    static GameController& Game() { return *GameController::instance; }

    // A point of the camera's view plane (metres, centre origin, y up) in screen pixels.
    static Vec2 ScreenAt(Vec2 metres) {
        return {float(Screen::Width()) / 2 + metres.x / CameraController::pixelSize,
                float(Screen::Height()) / 2 + metres.y / CameraController::pixelSize};
    }
    // A finger tap on a point of the view: down, up, and a frame without a touch (which
    // ends the slide input's gesture, as between two real taps).
    void Tap(Vec2 metres) {
        Vec2 p = ScreenAt(metres);
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp();
        Frames(2);
    }
    void Tap(const std::shared_ptr<framework::GUIObject>& o) { Tap(o->positionInMeters()); }
    // The play button, then its feedback, until the run is on.
    void StartRun() {
        ASSERT_TRUE(Game().startMenu && Game().startMenu->play);
        Tap(Game().startMenu->play);
        ASSERT_TRUE(Until([] { return GameController::instance->isGameStarted; }, 2));
    }
    // Keeps the shape's colour on the next gate's, as a perfect player would.
    static void MatchNextGate() {
        auto& g = Game();
        if (g.gates.empty() || !g.player) return;
        Color c = GameController::ColorOf(g.gates.front());
        for (size_t i = 0; i < g.colors.size(); ++i)
            if (g.colors[i] == c) {
                g.playerColorIndex = int(i);
                GameController::SetColor(g.player, c);
            }
    }
    // The colour index that differs from the next gate's.
    static void MissNextGate() {
        auto& g = Game();
        Color c = GameController::ColorOf(g.gates.front());
        for (size_t i = 0; i < g.colors.size(); ++i)
            if (g.colors[i] != c) {
                g.playerColorIndex = int(i);
                GameController::SetColor(g.player, g.colors[i]);
                return;
            }
    }

    // Active quads in the scene that show this texture (however many GUI wrappers exist).
    static int QuadsShowing(const std::string& texture) {
        int n = 0;
        for (auto& r : FindObjectsOfType<Renderer>())
            if (auto m = r->CurrentMaterial())
                if (m->mainTexture && m->mainTexture->path == texture) ++n;
        return n;
    }
    static std::string TextureOf(const std::shared_ptr<framework::GUIObject>& o) { return o->textureName(); }
};

}  // namespace turningpathtest
