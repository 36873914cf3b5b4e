// Fixture for the stair-hop tests: a fresh engine per test with the real game data, the
// game's scene "Plimsor" loaded on demand, and taps on the two halves of the screen.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/stair-hop/CanvasManager.h"
#include "games/stair-hop/ContinuousMove.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/PlatformLogic.h"
#include "games/stair-hop/PlayerManager.h"
#include "games/stair-hop/StairHopTypes.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "shared/SharedTypes.h"
#include "tests/support/GameFixture.h"

namespace stairhoptest {

using namespace engine;
using namespace Torvanel::Plimsor;

class StairHopTest : public gametest::GameTest {
protected:
    StairHopTest() : GameTest(kGame) {}
    void TearDown() override {
        GameTest::TearDown();
        // Tests listen to the game's static events with lambdas; nothing outlives a test.
        GameManager::OnGameStart.Clear();
        GameManager::OnGameOverStarted.Clear();
        GameManager::OnGameOverEnded.Clear();
        GameManager::OnSetPoint.Clear();
        GameManager::OnSetDiamond.Clear();
        GameManager::OnSetLife.Clear();
        PlayerManager::OnPlayerJumpStarted.Clear();
        PlayerManager::OnPlayerJump.Clear();
        PlayerManager::OnPlayerJumpEnded.Clear();
        CanvasManager::OnAnimationTransitionInStart.Clear();
        CanvasManager::OnAnimationTransitionInEnd.Clear();
        CanvasManager::OnAnimationTransitionOutStart.Clear();
        CanvasManager::OnAnimationTransitionOutEnd.Clear();
    }

    // Loads the game scene and runs its first frame (the start hooks).
    void Load() { LoadScene("Plimsor"); }

    // A touch on the left or right half of the screen: pressed for a frame, then released.
    void TapSide(bool left) {
        Input::QueuePointerDown({left ? 200.0f : 880.0f, 1500.0f});
        Frames(1);
        Input::QueuePointerUp();
        Frames(1);
    }
    void TapLeft() { TapSide(true); }
    void TapRight() { TapSide(false); }

    Ref<GameManager> gm() { return FindObjectOfType<GameManager>(); }
    Ref<PlayerManager> player() { return FindObjectOfType<PlayerManager>(); }
    Ref<ContinuousMove> wall() { return FindObjectOfType<ContinuousMove>(); }
    Ref<CanvasManager> canvas() { return FindObjectOfType<CanvasManager>(); }
    Vec3 PlayerPos() { return player()->transform().Position(); }
    // The active platform at step x (to within a small distance), none otherwise.
    Ref<PlatformLogic> PlatformAt(float x) {
        for (auto& p : gm()->obstacleRectangleList)
            if (p && p->object().ActiveSelf() && std::abs(p->transform().Position().x - x) < 0.01f) return p;
        return {};
    }
    // Lets the opening transition finish, then makes the player miss: the step ahead is
    // emptied and a short hop falls into the gap.
    void MissAStep(double settle = 1.2) {
        Seconds(settle);
        Vec3 p = PlayerPos();
        if (auto ahead = PlatformAt(p.x + 3)) ahead->object().SetActive(false);
        TapLeft();
    }
};

}  // namespace stairhoptest
