// The fixture of the ring paddle's suites: the game's real scene on the app's data, with
// helpers that start a run, read the ball and the paddle, and hold the real hold buttons
// so that the paddle meets the ball where it will cross the paddle's circle.
#pragma once

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/ring-paddle/RingPaddleTypes.h"
#include "games/ring-paddle/qv_Ad.h"
#include "games/ring-paddle/qv_Ball.h"
#include "games/ring-paddle/qv_ColorChanger.h"
#include "games/ring-paddle/qv_Control.h"
#include "games/ring-paddle/qv_GameManager.h"
#include "tests/support/GameFixture.h"

namespace ringpaddletest {

using namespace engine;
using namespace Dunmerric;

class RingPaddleTest : public gametest::GameTest {
protected:
    RingPaddleTest() : GameTest(Dunmerric::kGame) {}
    void SetUp() override {
        GameTest::SetUp();
        qv_GameManager::GameStarted = false;
    }

    static constexpr const char* kPlay = "Canvas/Menu/Card/Play";
    static constexpr const char* kTryAgain = "Canvas/GameOver/Card/TryAgain";
    static constexpr const char* kSound = "Canvas/Corner/Sound";
    static constexpr const char* kExit = "Canvas/Corner/Exit";
    static constexpr const char* kLeft = "Canvas/Hold/Left";
    static constexpr const char* kRight = "Canvas/Hold/Right";
    static constexpr const char* kMenu = "Canvas/Menu";
    static constexpr const char* kGameOver = "Canvas/GameOver";
    static constexpr float kMenuIdle = 0.5f;    // the menu's idle state
    static constexpr float kOverShow = 0.5f;    // the game-over panel's first state
    static constexpr float kPaddleRadius = 4.5f;

    void Load() {
        LoadScene("Dunmerric");
        gm = FindObjectOfType<qv_GameManager>(true);
        ball = FindObjectOfType<qv_Ball>(true);
        paddle = FindObjectOfType<qv_Control>(true);
        changer = FindObjectOfType<qv_ColorChanger>(true);
        ad = FindObjectOfType<qv_Ad>(true);
        ASSERT_TRUE(gm && ball && paddle && changer && ad);
    }
    // Play pressed, through the start sequence to the ball's first move.
    void StartRun() {
        Load();
        Click(kPlay);
        ASSERT_TRUE(Until([] { return qv_GameManager::GameStarted; }, 5));
    }
    // Frames until the run ends (the game-over panel shows); false after `seconds`.
    bool UntilOver(double seconds = 10) { return Until([] { return Active(kGameOver); }, seconds); }

    Vec2 BallPos() const {
        const Vec3 p = ball->transform().Position();
        return {p.x, p.y};
    }
    // The paddle's middle, as an angle in degrees from straight down, counter-clockwise.
    float PaddleAngle() const { return paddle->transform().EulerAngles().z; }
    static float Wrap(float deg) {
        while (deg > 180) deg -= 360;
        while (deg <= -180) deg += 360;
        return deg;
    }
    // Where the ball will cross the paddle's circle, as an angle like PaddleAngle.
    float LandingAngle() const {
        const Vec2 p = BallPos(), v = ball->velocity;
        const float vv = glm::dot(v, v);
        if (vv < 1e-6f) return PaddleAngle();
        const float b = glm::dot(p, v), c = glm::dot(p, p) - kPaddleRadius * kPaddleRadius;
        const float t = (-b + std::sqrt(std::max(0.0f, b * b - vv * c))) / vv;
        const Vec2 hit = p + v * t;
        return float(std::atan2(hit.x, -hit.y) * 180 / M_PI);
    }
    // One frame of play holding the button that turns the paddle toward the ball's
    // landing point (none within `dead` degrees), as a finger would.
    void Steer(float dead = 3) {
        const float err = Wrap(LandingAngle() - PaddleAngle());
        const char* want = err > dead ? kLeft : err < -dead ? kRight : nullptr;
        if (want != held_) {
            if (held_) Release();
            if (want) {
                const Vec3 c = ScreenCentre(want);
                Press(c.x, c.y);
            }
            held_ = want;
        } else {
            Frames(1);
        }
    }
    void LetGo() {
        if (held_) Release();
        held_ = nullptr;
    }
    // A hold button's centre as screen fractions (x, y from the top-left).
    static Vec3 ScreenCentre(const std::string& path) {
        auto o = Find(path);
        const Vec3 p = o ? o->transform().Position() : Vec3(0);
        return {p.x / 1080.0f, 1 - p.y / 1920.0f, 0};
    }

    Ref<qv_GameManager> gm;
    Ref<qv_Ball> ball;
    Ref<qv_Control> paddle;
    Ref<qv_ColorChanger> changer;
    Ref<qv_Ad> ad;
    const char* held_ = nullptr;
};

}  // namespace ringpaddletest
