// The fixture of the gate flapper's suites: the game's real scene on the app's data, with
// helpers that start a run from the panel, hold the ball in place, and read the bars.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/segment-gate/Background.h"
#include "games/segment-gate/GameManager.h"
#include "games/segment-gate/InputTouch.h"
#include "games/segment-gate/Obstacle.h"
#include "games/segment-gate/Player.h"
#include "games/segment-gate/SegmentGateTypes.h"
#include "games/segment-gate/Util.h"
#include "shared/UIController.h"
#include "tests/support/GameFixture.h"

namespace segmentgatetest {

using namespace engine;
using namespace Torvanel::Drumbeck;

class SegmentGateTest : public gametest::GameTest {
protected:
    SegmentGateTest() : GameTest(Torvanel::Drumbeck::kGame) {}
    void TearDown() override {
        GameTest::TearDown();
        InputTouch::OnTouchScreen.Clear();  // tests listen with lambdas; nothing outlives a test
    }

    // The scene and its first frame (the menu starts coming in).
    void Load() {
        LoadScene("Drumbeck");
        gm = FindObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        player = gm->player;
        ASSERT_TRUE(player);
    }
    // From the panel's play button to the run's start (DOStart, once the menu is out).
    void Play() {
        Seconds(1.4);  // the menu is in
        Click("ScorePanel/Menu/PlayHolder/Play");
        ASSERT_TRUE(Until([&] { return player->object().ActiveSelf(); }, 1.5)) << "the run starts";
    }
    // A run whose ball is armed (the entry has ended by itself).
    void StartRun() {
        Load();
        Play();
        ASSERT_TRUE(Until([&] { return player->isStarted; }, 0.5));
        Frames(1);
    }
    // Holds the ball still at height y (no gravity), in front of the coming bars.
    void HoldBallAt(float y) {
        Body().SetGravityScale(0);
        Body().SetVelocity({0, 0});
        player->transform().SetPosition({-0.25f * Util::GetCamWidth(), y, 0});
    }

    void Flap() { Key(engine::Key::Space); }

    Body2D& Body() const { return *player->object().GetComponent<Body2D>(); }
    Ref<Collider2D> BallCollider() const { return player->object().GetComponent<Collider2D>(); }
    Ref<ParticleSystem> Burst() const { return player->particle; }

    // The sliding bars on screen (border bars left out).
    static std::vector<Ref<Obstacle>> Bars() {
        std::vector<Ref<Obstacle>> out;
        for (auto& b : FindObjectsOfType<Obstacle>())
            if (!b->isUpOrDown() && !b->object().BeingDestroyed()) out.push_back(b);
        return out;
    }
    static Ref<Obstacle> Border(bool up) {
        return FindObjectByPath(up ? "BorderUp" : "BorderDown")->GetComponent<Obstacle>();
    }
    // The segment of a bar that has a colour (none when no segment has it).
    static Ref<SpriteRenderer> SegmentOf(const Obstacle& bar, const Color& c) {
        for (auto& s : bar.srs)
            if (Util::IsEqual(s->color, c)) return s;
        return {};
    }
    // A bar's segment in another colour than the ball's.
    Ref<SpriteRenderer> OtherSegment(const Obstacle& bar) const {
        for (auto& s : bar.srs)
            if (!Util::IsEqual(s->color, player->GetColor())) return s;
        return {};
    }
    static std::string Score() { return TextOf("HudCanvas/ScoreHolder/Score"); }

    Ref<GameManager> gm;
    Ref<Player> player;
};

}  // namespace segmentgatetest
