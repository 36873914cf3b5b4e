// The fixture of the tunnel turn's suites: the scene "Grindlow" on the app's real data,
// its managers and obstacles, and a player at the arrow keys who turns the tunnel so that
// the ball meets the nearest incoming obstacle in one of its gaps (or, asked to crash, in
// the middle of a block).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UI.h"
#include "games/tunnel-turn/CanvasManager.h"
#include "games/tunnel-turn/GameManager.h"
#include "games/tunnel-turn/Obstacle.h"
#include "games/tunnel-turn/PhysicsHelpers.h"
#include "games/tunnel-turn/TunnelTurnTypes.h"
#include "tests/support/GameFixture.h"

namespace tunnelturntest {

using namespace engine;
using namespace Torvanel::Grindlow;

class TunnelTurnTest : public gametest::GameTest {
protected:
    TunnelTurnTest() : GameTest(kGame) {}

    void Load() { LoadScene("Grindlow"); }

    Ref<GameManager> gm() { return FindObjectOfType<GameManager>(); }
    Ref<CanvasManager> canvas() { return FindObjectOfType<CanvasManager>(); }
    float MenuAlpha() { return canvas()->menu->alpha; }
    // The tunnel's turn about z, in [0, 360).
    float TunnelAngle() { return gm()->wallParent->transform().EulerAngles().z; }
    static std::vector<Ref<ObstacleLogic>> Obstacles() { return FindObjectsOfType<ObstacleLogic>(); }
    static float Z(const Ref<ObstacleLogic>& o) { return o->transform().Position().z; }
    // Plays of the run music, either clip.
    static int Musics() { return Sounds("MusicA") + Sounds("MusicB"); }

    // Waits for the menu to take touches and presses play.
    void StartRun() {
        ASSERT_TRUE(Until([&] { return MenuAlpha() == 1.0f && Active("Canvas/Menu/ButtonPlay"); }, 5));
        Frames(1);
        Click("Canvas/Menu/ButtonPlay");
        ASSERT_FALSE(gm()->isGameOver);
    }

    // ---- the player at the arrow keys ----

    // The nearest obstacle that has not yet got past the ball (none when there is none).
    Ref<ObstacleLogic> NextObstacle() {
        Ref<ObstacleLogic> best;
        for (const auto& o : Obstacles())
            if (Z(o) > -1.05f && (!best || Z(o) < Z(best))) best = o;
        return best;
    }

    // Whether the ball would touch one of the obstacle's shown blocks with the tunnel
    // turned to `angle` (the ball at (0, -4) in the world is at (-4 sin, -4 cos) in the
    // tunnel's own frame, where the obstacle's blocks lie).
    static bool Blocked(const Ref<ObstacleLogic>& o, float angle, float margin = 0.1f) {
        const float a = angle * kDeg2Rad;
        const float bx = -4 * std::sin(a), by = -4 * std::cos(a);
        const float r = 0.5f + margin;
        for (const auto& block : o->object().GetComponentsInChildren<ObstacleCollisionDetection>()) {
            const Vec3 c = block->transform().LocalPosition(), s = block->transform().LocalScale();
            const float dx = std::max({c.x - s.x / 2 - bx, 0.0f, bx - c.x - s.x / 2});
            const float dy = std::max({c.y - s.y / 2 - by, 0.0f, by - c.y - s.y / 2});
            if (dx * dx + dy * dy < r * r) return true;
        }
        return false;
    }
    static float Wrap(float d) {
        while (d > 180) d -= 360;
        while (d <= -180) d += 360;
        return d;
    }
    // The turn nearest the tunnel's own that puts the ball clear of the obstacle (or, to
    // crash, in a block), with `slack` degrees to spare on both sides.
    float TargetAngle(const Ref<ObstacleLogic>& o, bool dodge) {
        if (o != mapped_ || dodge != mappedDodge_) {
            // Which whole-degree turns put the ball where it is wanted (a shape never changes).
            for (int k = 0; k < 360; ++k) wanted_[k] = Blocked(o, float(k), dodge ? 0.1f : -0.3f) != dodge;
            mapped_ = o;
            mappedDodge_ = dodge;
        }
        const int now = int(std::lround(TunnelAngle())), slack = dodge ? 6 : 10;
        for (int turn = 0; turn <= 180; ++turn)
            for (int a : {now + turn, now - turn}) {
                bool fits = true;
                for (int s = -slack; s <= slack && fits; ++s) fits = wanted_[((a + s) % 360 + 360) % 360];
                if (fits) return float(((a % 360) + 360) % 360);
            }
        return float(now);
    }

    // One frame of play: holds the arrow that turns toward the target, or lets go.
    void Steer(bool dodge) {
        engine::Key want = engine::Key::None;
        if (auto o = NextObstacle()) {
            const float d = Wrap(TargetAngle(o, dodge) - TunnelAngle());
            if (std::abs(d) > 2.5f) want = d > 0 ? Key::Left : Key::Right;  // left turns the tunnel up
        }
        if (want != held_) {
            if (held_ != Key::None) {
                Input::QueueKey(held_, false);
                held_ = Key::None;
            } else {
                Input::QueueKey(want, true);
                held_ = want;
            }
        }
        Frames(1);
    }
    // Plays (dodging, or crashing into the next obstacle) until `done` or `seconds`.
    bool PlayUntil(const std::function<bool()>& done, bool dodge, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            Steer(dodge);
        }
        return done();
    }
    void LetGo() {
        if (held_ != Key::None) Input::QueueKey(held_, false);
        held_ = Key::None;
        Frames(1);
    }

    void TearDown() override {
        held_ = Key::None;
        GameTest::TearDown();
    }

private:
    engine::Key held_ = engine::Key::None;
    Ref<ObstacleLogic> mapped_;
    bool mappedDodge_ = false;
    bool wanted_[360] = {};
};

}  // namespace tunnelturntest
