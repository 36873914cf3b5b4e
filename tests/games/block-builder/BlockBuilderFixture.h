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
#include "tests/support/GameFixture.h"

namespace blockbuildertest {

using namespace engine;
using namespace Pardavel;

class BlockBuilderTest : public gametest::GameTest {
protected:
    BlockBuilderTest() : GameTest(kGame) {}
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

    static constexpr Vec3 kBack{0, 0, -1}, kForward{0, 0, 1}, kUp{0, 1, 0}, kDown{0, -1, 0}, kLeft{-1, 0, 0},
        kRight{1, 0, 0};

private:
    void OnGameEvent(GameEvent e) { gameEvents.push_back(e); }
};

inline void BlockBuilderTest::SetUp() {
    GameTest::SetUp();
    GameController::NewGameEvent.Clear();
    GameController::NewGameEvent.Add(this, &BlockBuilderTest::OnGameEvent);
}

inline void BlockBuilderTest::TearDown() {
    GameController::NewGameEvent.Clear();
    GameTest::TearDown();
}

inline void BlockBuilderTest::Load() { LoadScene("Pardavel", 0); }

inline void BlockBuilderTest::Tap() { GameTest::Tap(0.5f, 0.5f); }

inline bool BlockBuilderTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

inline bool BlockBuilderTest::PlaceOn(const Vec3& face) {
    auto gc = Controller();
    // The tap is read in the frame after it is queued; a hop lasts at least that long.
    bool there = RunUntil([&] { return !gc->TouchDisabled() && gc->RandomizedCube() && gc->LastLocalFreePos() == face; });
    if (!there) return false;
    int before = gc->CubeNum();
    Tap();
    return gc->CubeNum() == before + 1;
}

inline bool BlockBuilderTest::WaitForHop() {
    auto gc = Controller();
    return RunUntil([&] { return gc->IsHopping() && !gc->TouchDisabled(); });
}

}  // namespace blockbuildertest
