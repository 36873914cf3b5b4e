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
#include "tests/engine/TestSupport.h"

namespace turningpathtest {

using namespace engine;
using namespace Ostrevane;

class TurningPathTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            hub::RegisterHubTypes(Types());
            framework::RegisterFrameworkTypes(Types());
            RegisterTurningPathTypes(Types());
        }
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        Assets::SetDataDir(std::string(TEST_DATA_DIR) + "/../../data");
        Assets::ClearCache();
        std::string err;
        ASSERT_TRUE(Scenes::ReadIndex(err)) << err;
        Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Reset();
    }
    static void Reset() {
        framework::ResetFrameworkState();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        GameController::ResetStatics();
        Shop::ResetStatics();
    }

    // Loads a scene now and runs its first frame (the framework's start step runs in it).
    void Load(const std::string& scene = "GameOstrevane") {
        std::string err;
        ASSERT_TRUE(Scenes::LoadNow(scene, err)) << err;
        Frames(1);
    }
    void RunSeconds(double s) { Frames(int(s * 60 + 0.5)); }
    // Frames until the condition holds (false after `seconds`).
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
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
        ASSERT_TRUE(RunUntil([] { return GameController::instance->isGameStarted; }, 2));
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

    static size_t Sounds(const std::string& clip) {
        size_t n = 0;
        for (const auto& e : RecordedEvents())
            n += e.value("kind", std::string()) == "sound" && e.value("clip", std::string()) == clip;
        return n;
    }
    static bool Logged(const std::string& part) {
        for (const auto& e : Log::Captured())
            if (e.message.find(part) != std::string::npos) return true;
        return false;
    }
    static int Errors() {
        int n = 0;
        for (const auto& e : Log::Captured()) n += e.level == LogLevel::Error;
        return n;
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
