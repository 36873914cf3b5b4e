// The piece-removal game's test fixture: a fresh engine per test on the app's real data
// (scenes, templates and resources of the game), an empty persistent data folder, and
// helpers that tap the world and click buttons through the input queue.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/PieceRemovalTypes.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "tests/engine/TestSupport.h"

namespace prtest {

using namespace engine;
namespace fs = std::filesystem;

class PieceRemoval : public enginetest::EngineTest {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            hub::RegisterHubTypes(Types());
            Kestrune::RegisterPieceRemovalTypes(Types());
        }
        EngineTest::SetUp();
        // The same engine, on the app's own data and a data folder of this test's own.
        App::Get().Reset();
        AppConfig cfg;
        cfg.dataDir = (fs::path(TEST_DATA_DIR).parent_path().parent_path() / "data").string();
        dataFolder_ = (fs::temp_directory_path() / ("arcade-pr-" + std::to_string(::getpid()))).string();
        fs::remove_all(dataFolder_);
        fs::create_directories(dataFolder_);
        cfg.persistentDir = dataFolder_;
        std::string err;
        ASSERT_TRUE(App::Get().Init(cfg, err)) << err;
        Prefs::DeleteAll();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        Physics2D::ResetSettings();
    }
    void TearDown() override {
        App::Get().Reset();
        fs::remove_all(dataFolder_);
    }

    void StartScene(const std::string& name) {
        std::string err;
        ASSERT_TRUE(App::Get().Start(name, err)) << err;
        Frames(2);
    }
    // Loads another scene the way the game does (at the end of a frame).
    void SwitchTo(const std::string& name) {
        Scenes::Load(name);
        Frames(2);
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    static Ref<Kestrune::GameManager> Manager() { return Kestrune::GameManager::instance; }
    static std::string SavePath() { return DataFolder::Join(Kestrune::GameDataOndrel::kFileName); }
    std::string DataPath(const std::string& name) const { return (fs::path(dataFolder_) / name).string(); }

    // A tap (down one frame, up the next) at a world point of the main camera.
    void TapWorld(float x, float y) {
        Vec3 s = Camera::Main()->WorldToScreenPoint({x, y, 0});
        TapScreen({s.x, s.y});
    }
    void TapScreen(Vec2 s) {
        Input::QueuePointerDown(s);
        Frames(1);
        Input::QueuePointerUp();
        Frames(1);
    }
    // A tap on the centre of a UI element.
    void Click(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        ASSERT_TRUE(o) << path;
        auto p = Automation::ScreenPointOf(*o);
        ASSERT_TRUE(p.has_value()) << path;
        TapScreen(*p);
    }
    void Key(engine::Key k) {
        Input::QueueKey(k, true);
        Frames(1);
        Input::QueueKey(k, false);
        Frames(1);
    }
    static std::string TextOf(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        if (!o) return "<missing " + path + ">";
        auto t = o->GetComponent<Text>();
        return t ? t->text : "<no text>";
    }
    static bool Active(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        return o && o->ActiveInHierarchy();
    }
    static int SoundEvents(const std::string& clip) {
        int n = 0;
        for (const auto& e : RecordedEvents())
            if (e.value("kind", "") == "sound" && e.value("clip", "") == clip) ++n;
        return n;
    }
    static bool Logged(const std::string& text) {
        for (const auto& l : Log::Captured())
            if (l.message.find(text) != std::string::npos) return true;
        return false;
    }

    std::string dataFolder_;
};

}  // namespace prtest
