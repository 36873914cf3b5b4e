// Fixture for the block builder's suites: a fresh engine per test on the real data
// folder (data/), the game's types registered, and helpers that drive the game scene
// with injected taps.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "games/block-builder/AdsManager.h"
#include "games/block-builder/AppInfo.h"
#include "games/block-builder/AutoDestroy.h"
#include "games/block-builder/BlockBuilderTypes.h"
#include "games/block-builder/CameraController.h"
#include "games/block-builder/Cube.h"
#include "games/block-builder/CubesManager.h"
#include "games/block-builder/GameController.h"
#include "games/block-builder/ScoreManager.h"
#include "games/block-builder/SoundManager.h"
#include "games/block-builder/UIController.h"
#include "games/block-builder/Utilities.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "tests/engine/TestSupport.h"

namespace bbtest {

using namespace engine;
using namespace Pardavel;

class BlockBuilder : public enginetest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the game scene; its objects exist, their start hooks run at the next frame.
    void Load();
    // Load() and the first frame (the run is ready and the preview hops).
    void Start() {
        Load();
        Frames(1);
    }
    Ref<GameController> Controller() const { return FindObjectOfType<GameController>(); }
    Ref<Object> Find(const std::string& path) const { return FindObjectByPath(path); }
    // A press at the screen centre for one frame, released the next.
    void Tap();
    // Runs frames until `done` holds; false after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000);
    // Waits until the preview stands on `face` of the last block, then taps; false when
    // it never gets there.
    bool PlaceOn(const Vec3& face);
    // Frames until the next hop routine runs (after a placement).
    bool WaitForHop();
    // Events raised through GameController::NewGameEvent since SetUp.
    std::vector<GameEvent> gameEvents;
    int SoundEvents(const std::string& clip) const;

    static constexpr Vec3 kBack{0, 0, -1}, kForward{0, 0, 1}, kUp{0, 1, 0}, kDown{0, -1, 0}, kLeft{-1, 0, 0},
        kRight{1, 0, 0};

private:
    void OnGameEvent(GameEvent e) { gameEvents.push_back(e); }
};

inline void BlockBuilder::SetUp() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        hub::RegisterHubTypes(Types());
        RegisterBlockBuilderTypes(Types());
    }
    EngineTest::SetUp();
    // The game's own data instead of the engine's test data.
    AppConfig cfg;
    cfg.dataDir = std::string(TEST_DATA_DIR) + "/../../data";
    auto dir = std::filesystem::temp_directory_path() / ("arcade-bb-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    cfg.persistentDir = dir.string();
    std::string err;
    ASSERT_TRUE(App::Get().Init(cfg, err)) << err;
    Assets::ClearCache();
    Prefs::DeleteAll();
    Platform::SetKind(PlatformKind::Desktop);
    hub::Singleton<hub::GameData>::ResetLookupForTests();
    GameController::NewGameEvent.Clear();
    GameController::NewGameEvent.Add(this, &BlockBuilder::OnGameEvent);
}

inline void BlockBuilder::TearDown() {
    GameController::NewGameEvent.Clear();
    EngineTest::TearDown();
}

inline void BlockBuilder::Load() {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Pardavel", err)) << err;
}

inline void BlockBuilder::Tap() {
    Input::QueuePointerDown({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
    Frames(1);
    Input::QueuePointerUp();
    Frames(1);
}

inline bool BlockBuilder::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

inline bool BlockBuilder::PlaceOn(const Vec3& face) {
    auto gc = Controller();
    // The tap is read in the frame after it is queued; a hop lasts at least that long.
    bool there = RunUntil([&] { return !gc->TouchDisabled() && gc->RandomizedCube() && gc->LastLocalFreePos() == face; });
    if (!there) return false;
    int before = gc->CubeNum();
    Tap();
    return gc->CubeNum() == before + 1;
}

inline bool BlockBuilder::WaitForHop() {
    auto gc = Controller();
    return RunUntil([&] { return gc->IsHopping() && !gc->TouchDisabled(); });
}

inline int BlockBuilder::SoundEvents(const std::string& clip) const {
    int n = 0;
    for (const auto& e : RecordedEvents())
        if (e.value("kind", "") == "sound" && e.value("clip", "") == clip) ++n;
    return n;
}

}  // namespace bbtest
