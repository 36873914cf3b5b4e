// The fixture of the ring cross's suites: the game's real scene on the app's data, with
// helpers that start a run from the panel, leap, and read the balls and dots.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/ring-crossing/BallVessiko.h"
#include "games/ring-crossing/CircleVessiko.h"
#include "games/ring-crossing/DotToCollectVessiko.h"
#include "games/ring-crossing/GameManagerVessiko.h"
#include "games/ring-crossing/InputTouchVessiko.h"
#include "games/ring-crossing/RingCrossingTypes.h"
#include "games/ring-crossing/UtilVessiko.h"
#include "shared/UIController.h"
#include "tests/support/GameFixture.h"

namespace ringcrossingtest {

using namespace engine;
using namespace Torvanel::Vessiko;

class RingCrossingTest : public gametest::GameTest {
protected:
    RingCrossingTest() : GameTest(Torvanel::Vessiko::kGame) {}
    void TearDown() override {
        GameTest::TearDown();
        // Tests listen to the game's static events with lambdas; nothing outlives a test.
        InputTouchVessiko::OnTouchedDown.Clear();
        InputTouchVessiko::OnTouchedUp.Clear();
        GameManagerVessiko::OnPlayerJumpFinished.Clear();
        GameManagerVessiko::OnMainColorChanged.Clear();
    }

    // The scene and its first frame (the intro starts).
    void Load() {
        LoadScene("Vessiko");
        gm = FindObjectOfType<GameManagerVessiko>();
        ASSERT_TRUE(gm);
        player = gm->player;
        ASSERT_TRUE(player);
    }
    // From the panel's play button to the moment the player orbits and takes taps; the
    // run's start (DOStart) is `sinceStart` seconds behind when this returns.
    void StartRun() {
        Load();
        Seconds(1.3);  // the menu has come in
        Click("ScorePanel/Menu/PlayHolder/Play");
        ASSERT_GT(gm->radiusBorder, 0) << "the play button starts the run";
        Seconds(0.35);  // the camera's pop
        ASSERT_EQ(Dots().size(), 15u);
    }
    // A run in which nothing can touch the player (hazards come, contacts do not).
    void StartUntouchableRun() {
        StartRun();
        PlayerCollider()->SetEnabled(false);
    }

    void Leap() { Key(engine::Key::Space); }

    Ref<Collider2D> PlayerCollider() const { return player->sr->object().GetComponent<Collider2D>(); }
    Vec3 PlayerBody() const { return player->playerSprite->transform().Position(); }
    static float AngleOf(const Vec3& p) { return std::atan2(p.y, p.x) * kRad2Deg; }
    // Degrees from a to b, counter-clockwise, in [0, 360).
    static float Turn(float a, float b) { return std::fmod(b - a + 720.0f, 360.0f); }

    static std::vector<Ref<DotToCollectVessiko>> Dots() {
        std::vector<Ref<DotToCollectVessiko>> out;
        for (auto& d : FindObjectsOfType<DotToCollectVessiko>())
            if (!d->object().BeingDestroyed()) out.push_back(d);
        return out;
    }
    static std::vector<Ref<BallVessiko>> Hazards() {
        std::vector<Ref<BallVessiko>> out;
        for (auto& b : FindObjectsOfType<BallVessiko>())
            if (b->is_hazard && !b->object().BeingDestroyed()) out.push_back(b);
        return out;
    }
    // Collects `n` dots of the current sets through the dots themselves.
    void Collect(int n) {
        for (int i = 0; i < n; ++i) {
            auto dots = Dots();
            for (auto& d : dots)
                if (d->_collider->Enabled()) {
                    d->DOCollect();
                    break;
                }
        }
    }
    // A hazard done sliding in that stands still on the ring at `angle` degrees.
    Ref<BallVessiko> StillHazardAt(float angle) {
        gm->InstantiateHazard();
        auto hazards = Hazards();
        Ref<BallVessiko> h = hazards.back();
        Tweens::Kill(h->playerSprite);
        h->playerSprite->transform().SetLocalPosition({gm->radiusBorder, 0, 2});
        h->is_jumping = false;
        h->DOStart();
        Tweens::Kill(h->object());  // its orbit
        h->transform().SetEulerAngles({0, 0, angle});
        return h;
    }
    static std::string Text(const char* path) { return TextOf(path); }

    Ref<GameManagerVessiko> gm;
    Ref<BallVessiko> player;
};

}  // namespace ringcrossingtest
