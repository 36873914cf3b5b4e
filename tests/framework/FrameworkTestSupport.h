// Fixture of the framework tests: the engine headless on a 1080 x 1920 screen, the
// framework's own test data (tests/data/framework: its test scene, the framework's real
// templates and resources, and the stand-in game's content), every framework static
// back to its start value, and the stand-in game plugged in.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "framework/Framework.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "tests/engine/TestSupport.h"
#include "tests/framework/StandInGame.h"

namespace frameworktest {

using namespace engine;
using namespace Ostrevane;

class FrameworkTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        Types().Register(hub::kGame);
        Types().Register(framework::kGame);
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        Assets::SetDataDir(std::string(TEST_DATA_DIR) + "/framework");
        Assets::ClearCache();
        std::string err;
        ASSERT_TRUE(Scenes::ReadIndex(err)) << err;
        framework::ResetFrameworkState();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        GameController::ResetStandIn();
        GameControllerFace::Plug<GameController>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        framework::ResetFrameworkState();
        GameController::ResetStandIn();
        GameControllerFace::Unplug();
        Screen::SetSize(1080, 1920);
    }

    // Loads a scene now and runs its first frame (the start step runs in it).
    void Load(const std::string& scene) {
        std::string err;
        ASSERT_TRUE(Scenes::LoadNow(scene, err)) << err;
        Frames(1);
    }
    void RunSeconds(double s) { Frames(int(s * 60 + 0.5)); }

    // Pointer in screen pixels (lower-left origin), through the engine's input queue.
    void Press(Vec2 p) {
        Input::QueuePointerDown(p);
        Frames(1);
    }
    void Move(Vec2 p) {
        Input::QueuePointerMove(p);
        Frames(1);
    }
    void Release() {
        Input::QueuePointerUp();
        Frames(1);
    }
    void Tap(Vec2 p) {
        Press(p);
        Release();
    }
    // Where an object's centre appears on the screen.
    static Vec2 ScreenOf(const Ref<Object>& o) {
        Vec3 s = Camera::Main()->WorldToScreenPoint(o->transform().Position());
        return {s.x, s.y};
    }
    static int LogCount(const std::string& part, LogLevel level) {
        int n = 0;
        for (const auto& e : Log::Captured())
            if (e.level == level && e.message.find(part) != std::string::npos) ++n;
        return n;
    }
    static bool Logged(const std::string& part) {
        for (const auto& e : Log::Captured())
            if (e.message.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string OutputPath(const std::string& file) {
        auto dir = std::filesystem::current_path() / "test-output";
        std::filesystem::create_directories(dir);
        return (dir / file).string();
    }
};

}  // namespace frameworktest
