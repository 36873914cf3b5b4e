// The fixture of the wall jump's suites: the scene "Pelligrin" on the app's real data, the
// run started through its button, taps, and the managers at hand.
#pragma once

#include <string>

#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "games/wall-jump/GameManager.h"
#include "games/wall-jump/InputTouch.h"
#include "games/wall-jump/MainCameraManager.h"
#include "games/wall-jump/PlayerManager.h"
#include "games/wall-jump/WallJumpTypes.h"
#include "hub/GameData.h"
#include "tests/support/GameFixture.h"

namespace walljumptest {

using namespace engine;
using namespace Torvanel::Pelligrin;

class WallJumpTest : public gametest::GameTest {
protected:
    WallJumpTest() : GameTest(kGame) {}
    void TearDown() override {
        GameTest::TearDown();
        // Tests listen to the game's static events with lambdas; nothing outlives a test.
        GameManager::OnGameStarted.Clear();
        GameManager::OnGameEnded.Clear();
        InputTouch::OnTouchScreen.Clear();
    }

    void Load() { LoadScene("Pelligrin"); }
    // Between the cases of a table: no scene, no recorded events, an empty store.
    void Fresh() {
        App::Get().Reset();
        ClearRecordedEvents();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        Prefs::DeleteAll();
    }
    // Loads the scene and starts a run with the start button (the click's release frame
    // is the start).
    void LoadAndStart() {
        Load();
        Click("Canvas/ButtonStart");
    }
    // A tap in the middle of the shaft, below the HUD.
    void TapScreen() { Tap(0.5f, 0.7f); }

    Ref<GameManager> gm() { return FindObjectOfType<GameManager>(); }
    Ref<PlayerManager> ball() { return FindObjectOfType<PlayerManager>(); }
    Ref<MainCameraManager> cameraManager() { return FindObjectOfType<MainCameraManager>(); }
    Vec3 BallPos() { return ball()->transform().Position(); }
    Vec2 BallVelocity() { return ball()->Body()->Velocity(); }
    // The ball rests against a wall: no sideways speed, next to one of the faces.
    bool OnAWall() { return BallVelocity().x == 0 && std::abs(BallPos().x) > 4.5f; }

    // An obstacle from the pools, placed and switched on by hand.
    Ref<Object> PlaceBar(Vec2 at) { return Place(gm()->GetRectangle(), at); }
    Ref<Object> PlaceSquare(Vec2 at) { return Place(gm()->GetCarre(), at); }
    static Ref<Object> Place(Ref<Object> o, Vec2 at) {
        o->transform().SetPosition({at.x, at.y, 0});
        o->SetActive(true);
        return o;
    }
};

}  // namespace walljumptest
