// The fixture of the arrow climber's suites: the game's scene "Brenwold" on the app's
// real data, with the steps a player takes (play, a tap in the open, a launch at a chosen
// point of the orbit) and the game's parts at hand.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "games/arrow-climber/AdsManager.h"
#include "games/arrow-climber/ArrowClimberTypes.h"
#include "games/arrow-climber/ArrowController.h"
#include "games/arrow-climber/CameraController.h"
#include "games/arrow-climber/GameManager.h"
#include "games/arrow-climber/LevelLoader.h"
#include "games/arrow-climber/ScoreManager.h"
#include "games/arrow-climber/SoundManager.h"
#include "games/arrow-climber/UIController.h"
#include "tests/support/GameFixture.h"

namespace arrowclimbertest {

using namespace engine;
using namespace Brenwold;

class ArrowClimberTest : public gametest::GameTest {
protected:
    ArrowClimberTest() : GameTest(Brenwold::kGame) {}
    // The level's shuffles draw on the tick count: the same order in every run of a test.
    void SetUp() override {
        GameTest::SetUp();
        Clock::SetTickSeed(1);
    }
    void TearDown() override {
        Clock::SetTickSeed(std::nullopt);
        GameTest::TearDown();
    }

    static constexpr const char* kPlay = "Canvas/MainScreen/PlayGroup/PlayButton";
    static constexpr const char* kReplay = "Canvas/MainScreen/ReplayButton";

    void Load() { LoadScene("Brenwold"); }
    // From the title into a run: the arrow waits on the start ring.
    void Play() {
        Click(kPlay);
        Frames(2);
    }
    void LoadAndPlay() {
        Load();
        Play();
    }
    // A tap in the middle of the screen, where no button is.
    void TapOpen() { Tap(0.5f, 0.5f); }

    static Ref<ArrowController> arrow() { return FindObjectOfType<ArrowController>(); }
    static Ref<LevelLoader> loader() { return FindObjectOfType<LevelLoader>(); }
    static Ref<ScoreManager> scores() { return FindObjectOfType<ScoreManager>(); }
    static Ref<GameManager> gm() { return FindObjectOfType<GameManager>(); }
    static Ref<UIController> screens() { return FindObjectOfType<UIController>(); }
    static Ref<CameraController> cameraController() { return FindObjectOfType<CameraController>(); }
    static Ref<Camera> camera() { return Camera::Main(); }
    static GameManager::State State() { return gm()->GameState(); }
    static ArrowController::State ArrowState() { return arrow()->ArrowState(); }
    static Vec3 ArrowPos() { return arrow()->transform().Position(); }
    static int Wallet() { return Prefs::GetInt("GamePoint", 0); }

    // The direction a launch would take now (the tangent of the orbit, unit length).
    static Vec2 LaunchDirection() {
        auto a = arrow();
        const float t = a->currentRotationX.value_or(0.0f);
        return a->movingClockwise ? Vec2(std::sin(t), -std::cos(t)) : Vec2(-std::sin(t), std::cos(t));
    }
    // Runs frames until the arrow is on a ring and a launch would head within `degrees` of
    // `direction`, then taps; false when that does not come within `seconds`.
    bool LaunchTowards(Vec2 direction, float degrees = 8, double seconds = 4) {
        direction = glm::normalize(direction);
        bool ready = Until(
            [&] {
                auto a = arrow();
                return a->circle && a->currentRotationX &&
                       glm::dot(LaunchDirection(), direction) > std::cos(degrees * kDeg2Rad);
            },
            seconds);
        if (ready) TapOpen();
        return ready;
    }
    // A crash into a side wall from the start ring: the run ends with its score as it is.
    void CrashIntoTheWall() {
        ASSERT_TRUE(LaunchTowards({1, 0}));
        ASSERT_TRUE(Until([] { return ArrowState() == ArrowController::State::DEAD; }, 3));
    }
    // A ring of the running scene at a world point, built from the game's template.
    static Ref<CircleController> RingAt(Vec2 p, int type = 1) {
        auto tpl = Assets::Load<Template>("Circle" + std::to_string(type));
        Ref<Object> o = Instantiate(*tpl, Vec3(p.x, p.y, 0), Quat(1, 0, 0, 0));
        return o->GetComponent<CircleController>();
    }
    static Ref<Object> SpikeAt(Vec2 p) {
        auto tpl = Assets::Load<Template>("Spike");
        return Instantiate(*tpl, Vec3(p.x, p.y, 0), Quat(1, 0, 0, 0));
    }
    // Sends the arrow, free, from a point with a velocity (away from the start ring).
    void Fly(Vec2 from, Vec2 velocity) {
        auto a = arrow();
        a->circle.Reset();
        a->arrowState = ArrowController::State::JUMPING;
        a->transform().SetPosition({from.x, from.y, 0});
        a->rb->SetVelocity(velocity);
    }
    // The successive texts of a label, from now and while `frames` frames run.
    std::vector<std::string> TextsOver(const std::string& path, int frames) {
        std::vector<std::string> seen{TextOf(path)};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (seen.back() != TextOf(path)) seen.push_back(TextOf(path));
        }
        return seen;
    }
    // Away from the level (x = 50, past the walls): a latch on a ring at height `ringY`,
    // then a crash on a spike. Returns the latch's score.
    int LatchThenCrash(float ringY) {
        auto ring = RingAt({50, ringY});
        SpikeAt({56, ringY});
        Fly({50, ringY - 4}, {0, 10});
        EXPECT_TRUE(Until([&] { return arrow()->circle == ring; }, 2));
        const int target = scores()->highestTarget;
        Fly({53, ringY}, {10, 0});
        EXPECT_TRUE(Until([] { return ArrowState() == ArrowController::State::DEAD; }, 2));
        return target;
    }
};

}  // namespace arrowclimbertest
