// The fixture of the brick hop's suites: the game's scenes on the app's real data, with
// helpers that find the brick, the obstacles and the camera, start a run and place the
// brick where a test needs it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "games/hop-climber/BrickController.h"
#include "games/hop-climber/ButtonFunctions.h"
#include "games/hop-climber/GameController.h"
#include "games/hop-climber/HopClimberTypes.h"
#include "games/hop-climber/Obstacles.h"
#include "games/hop-climber/SoundManager.h"
#include "tests/support/GameFixture.h"

namespace hopclimbertest {

using namespace engine;
using namespace Fawnridge;

class HopClimberTest : public gametest::GameTest {
protected:
    HopClimberTest() : GameTest(Fawnridge::kGame) {}

    static constexpr const char* kPause = "Canvas/InGame/Pause";
    static constexpr const char* kResume = "Canvas/PauseMenu/Card/Resume";
    static constexpr const char* kRestart = "Canvas/GameOver/Card/Restart";
    static constexpr const char* kHome = "Canvas/GameOver/Card/Home";
    static constexpr const char* kPlay = "Canvas/Card/Play";
    static constexpr const char* kMuteMusic = "Canvas/Card/MuteMusicHolder/MuteMusic";
    static constexpr const char* kMuteSound = "Canvas/Card/MuteSoundEffectHolder/MuteSoundEffect";
    static constexpr const char* kRate = "Canvas/Card/RateHolder/Rate";
    static constexpr const char* kExit = "Canvas/Card/ExitHolder/Exit";

    // The game scene and its first frame: the brick hangs under the pre-game canvas.
    void LoadGame() {
        LoadScene("GameFawnridge");
        gc = GameController::instance;
        spawner = ObstacleSpawner::instance;
        auto bricks = FindObjectsOfType<BrickController>();
        ASSERT_TRUE(gc);
        ASSERT_TRUE(spawner);
        ASSERT_EQ(bricks.size(), 1u);
        brick = bricks[0];
        body = brick->mainBody2D;
        ASSERT_TRUE(body);
    }
    // The run started by the right arrow (its first hop), the obstacles out of the way
    // unless `keepObstacles`.
    void StartRun(bool keepObstacles = false) {
        LoadGame();
        if (!keepObstacles) ClearObstacles();
        Key(engine::Key::Right);
        ASSERT_EQ(gc->currentState, GameStates::INGAME);
    }

    // The obstacles standing, lowest first.
    static std::vector<Ref<Obstacle>> Obstacles() {
        std::vector<Ref<Obstacle>> list;
        for (auto& o : FindObjectsOfType<Obstacle>())
            if (!o->object().BeingDestroyed()) list.push_back(o);
        std::sort(list.begin(), list.end(), [](const Ref<Obstacle>& a, const Ref<Obstacle>& b) {
            return a->transform().Position().y < b->transform().Position().y;
        });
        return list;
    }
    static bool IsLong(const Ref<Obstacle>& o) { return o->object().Name().rfind("LongObstacle", 0) == 0; }
    static void ClearObstacles() {
        for (auto& o : Obstacles()) DestroyImmediate(Ref<Object>(&o->object()));
    }
    static Ref<Object> Camera() { return Camera::Main() ? Ref<Object>(&Camera::Main()->object()) : Ref<Object>(); }
    static float CameraY() { return Camera::Main()->transform().Position().y; }

    // Holds the brick still at a point (it falls from there once frames run).
    void Place(float x, float y) {
        body->SetPosition({x, y});
        body->SetVelocity({0, 0});
    }
    // Objects named "TempAudio" still in the scene.
    static int TempAudios() {
        int n = 0;
        for (auto& s : FindObjectsOfType<AudioSource>())
            if (s->object().Name() == SoundManager::kTempAudio && !s->object().BeingDestroyed()) ++n;
        return n;
    }

    Ref<GameController> gc;
    Ref<ObstacleSpawner> spawner;
    Ref<BrickController> brick;
    Ref<Body2D> body;
};

}  // namespace hopclimbertest
